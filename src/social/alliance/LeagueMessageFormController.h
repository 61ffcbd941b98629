#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/ForeignText.h"
#include "base/Scope.h"
#include "game/network/MessageDispatcher.h"
#include "models/league/League.h"
#include "social/alliance/LeagueMessageParam.h"
#include "ui/UIEntityBase.h"
#include "ui/UIFormController.h"
#include "views/social/DiplomaticMessage.h"
#include "views/social/LeagueMessage.h"

namespace velmora {

class AdmiralIcon;
class CommonButton;
class InputField;
class LeagueIcon;
class Text;

// An alliance's public message board, oldest entry first, with a mark between neighbouring messages and a line where
// one was taken down. Anybody may write on it; the server decides who may delete.
class LeagueMessageFormController : public UGuiFormController {
 public:
  using Param = LeagueMessageParam;
  using Parameters = LeagueMessageParam;
  static Parameters Sample() {
    return {.LeagueId = 100, .ShortName = ForeignText("BRC"), .Name = ForeignText("Brine Covenant")};
  }

  // A bare entry stands for a deleted message.
  struct MessageBase {
    explicit MessageBase(int64_t ticks) : Ticks(ticks) {}
    virtual ~MessageBase() = default;
    // Server ticks of writing; they also name the entry.
    int64_t Ticks = 0;
  };
  struct DiplomaticMessageBase : MessageBase {
    using MessageBase::MessageBase;
    int64_t Uid = 0;
    ForeignText Name;
    ForeignText Message;
  };
  // Written under an alliance's flag.
  struct LeagueMessage : DiplomaticMessageBase {
    explicit LeagueMessage(const Msg::PbLeagueDiplomaticMessages& message);
    int64_t LeagueId = 0;
    ForeignText ShortName;
    League::LeagueIcon LeagueIcon;
  };
  // Written by a captain alone, with his head.
  struct UserMessage : DiplomaticMessageBase {
    explicit UserMessage(const Msg::PbUserDiplomaticMessages& message);
    int Icon = 0;
    // Posted on the player's own alliance's board by a captain whom its member list does not name.
    bool IsOutsider = false;
  };
  using Entry = std::shared_ptr<const MessageBase>;

  // Oldest first. Entries of equal ticks keep the order they came in.
  static void Sort(std::vector<Entry>& entries);
  // Adds what an answer brought to what is held, each entry once by its ticks, oldest first, and keeps the newest
  // `most`.
  static void Merge(std::vector<Entry>& entries, std::vector<Entry> arrived, size_t most);
  // What the rows show, in order: a message, a deleted line, or the mark between two messages (without an entry).
  enum class RowKind { Message, Deleted, Pattern };
  static std::vector<std::pair<RowKind, Entry>> RowsOf(const std::vector<Entry>& entries);

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnRefocus(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  using Handles = Messages<Msg::NsDiplomaticMessages, Msg::NsDeleteDiplomaticMessages>;
  void On(const Msg::NsDiplomaticMessages& message);
  void On(const Msg::NsDeleteDiplomaticMessages& message);

 private:
  void ShowBoard(const Param& param);
  // Anyone may post on a board; on the player's own, a post by a captain who is none of its members says so.
  Entry Marked(Entry entry) const;
  void OnMemberList();
  void OnClickSendMessage();
  void ClearMessagesUI();
  void ReflashMessageList();
  // Builds the rows of the listing up to the room, after those placed, once none is loading.
  void BuildRows();
  void AfterAddUIEntity();
  void OnScrolled(Vector2 position);

  // A row of the list as built: what it shows, and its view.
  struct BuiltRow {
    RowKind Kind;
    Entry Of;
    Ref<UIEntityBase> View;
  };

  Param m_Param;
  std::vector<Entry> m_Messages;
  // What the list shows, in order; the rows are built for its first `m_Room` lines, and more as the reader scrolls
  // near the end of those.
  std::vector<std::pair<RowKind, Entry>> m_Listing;
  size_t m_Room = 0;
  // The rows in the list, in order, and those loading after them, of which `m_ReadyCount` are ready.
  std::vector<BuiltRow> m_Placed;
  std::vector<BuiltRow> m_NeedAddUIEntitys;
  size_t m_ReadyCount = 0;
  bool m_bReflashing = false;
  Scope m_Rows;
  LeagueMessageView m_View;  // the elements of its template, bound once
};

// One message of the board.
class DiplomaticMessage : public UIEntityBase {
 public:
  DiplomaticMessage() : UIEntityBase("DiplomaticMessage") {}
  void Recycle() override;

 protected:
  void Init() override;
  void Setup(const UserData& userData) override;

 private:
  void OnClickAdmiralIcon();
  void OnClickLeagueIcon();

  std::shared_ptr<const LeagueMessageFormController::DiplomaticMessageBase> m_Data;
  Ref<AdmiralIcon> m_PlayerIcon;
  Ref<LeagueIcon> m_LeagueIcon;
  DiplomaticMessageView m_View;  // the elements of its template, bound once
};

// Where a message was taken down.
class DiplomaticMessageDel : public UIEntityBase {
 public:
  DiplomaticMessageDel() : UIEntityBase("DiplomaticMessageDel") {}
};

// The mark between two messages.
class DiplomaticMessagePattern : public UIEntityBase {
 public:
  DiplomaticMessagePattern() : UIEntityBase("DiplomaticMessagePattern") {}
};

}  // namespace velmora
