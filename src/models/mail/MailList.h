#pragma once

#include <array>
#include <map>
#include <string_view>
#include <tuple>

#include "base/ForeignText.h"
#include "base/OrderedMap.h"
#include "messages/Mail.h"
#include "models/ServerModel.h"

namespace velmora {

// The player's mail, by kind and in no order. A head is a PbMailHead for the kind Normal and a PbReportHead for the
// others. Bodies and battles are fetched when they are wanted.
class MailList : public ServerModel<MailList> {
 public:
  // The requests that the screens send; each builds its message and sends it.
  static void NcGetMailList(Msg::EMailType mailType);
  static void NcChangeMailRead(Msg::EMailType mailType, std::vector<int64_t> mailIdList);
  static void NcRemoveMail(Msg::EMailType mailType, int64_t mailId);
  // Sends a letter from the player to a captain, under the name the server gave for him. The server fills in who sent
  // it and when from its own records.
  static void NcAddMailLetter(int64_t receiverId, const ForeignText& receiverName, const std::string& text,
                              int receiverHeadId);
  static void NcCheckName(std::string name);
  static void NcChangeMailLock(Msg::EMailType mailType, int64_t mailId, Msg::EMailLock mailLock);
  static void NcReqMailBattleInfo(Msg::EMailType mailType, int64_t mailId, int32_t battleId);

  using Kind = Msg::EMailType;
  using Heads = OrderedMap<int64_t, Ref<Msg::Packet>>;

  struct EAAddMail : HotfixGameEventArgs<EAAddMail> {
    Kind MailType{};
    int64_t MailId = 0;
    // It is the player's copy of a letter that they sent.
    bool IsSelfMail = false;
  };
  struct EADeleteMail : HotfixGameEventArgs<EADeleteMail> {
    Kind MailType{};
    int64_t MailId = 0;
  };
  struct EAChangeRead : HotfixGameEventArgs<EAChangeRead> {
    Kind MailType{};
    int64_t MailId = 0;
    Msg::EMailRead MailRead{};
  };
  struct EAChangeLock : HotfixGameEventArgs<EAChangeLock> {
    Msg::EMailLock MailLock{};
    int64_t MailId = 0;
  };
  // The body of a letter.
  struct EAGetBody : HotfixGameEventArgs<EAGetBody> {
    int64_t MailId = 0;
    Ref<const Msg::PbMailLetterBody> MailBody;
  };
  struct EAGetBattleInfo : HotfixGameEventArgs<EAGetBattleInfo> {
    int64_t MailId = 0;
    int BattleId = 0;
    Ref<const Msg::PbBattle> Battle;
  };
  // The list of transport reports has arrived.
  struct EAStartNextNC : HotfixGameEventArgs<EAStartNextNC> {
    Kind MailType{};
  };
  // The screens fire this to have a mail opened.
  struct EAOpenMail : HotfixGameEventArgs<EAOpenMail> {
    Kind MailType{};
    int64_t MailId = 0;
    bool IsShare = false;
  };
  // A mail that was asked for is here with its body, to be shown.
  struct EAShowMail : HotfixGameEventArgs<EAShowMail> {
    Ref<Msg::Packet> Head;
    Ref<Msg::Packet> Body;
    bool IsShare = false;
  };
  // A folder's list of heads has arrived.
  struct EAListArrived : HotfixGameEventArgs<EAListArrived> {
    Kind MailType{};
  };

  // The part that both classes of head have.
  static Ptr<Msg::PbMailHead> ToMailHead(const Ref<Msg::Packet>& head);

  // What a letter's writer chose, as the mail forms read it: names and the alliance tag go to the screen through
  // Shown, the letter's words through ShownLetter, which keeps the position links that its writer put in.
  struct HeadWords {
    ForeignText SenderName;
    ForeignText ReceiverName;
    // The letter's first words, for its row in the list.
    ForeignText FirstWords;
    // The tag of the sender's alliance; empty outside one.
    ForeignText SenderTag;
  };
  struct BodyWords {
    ForeignText SendName;
    ForeignText ReceiveName;
    ForeignText Text;
  };
  // A head with no MailHead, or a head of a letter that left out its parameters, has empty words there.
  static HeadWords WordsOf(const Msg::PbReportHead& head);
  static BodyWords WordsOf(const Msg::PbMailLetterBody& body);
  // A parameter of a report's or a notice's head that quotes someone's words (a game master's title, a place, an
  // argument of a notice); std::out_of_range when the head has no such parameter.
  static ForeignText ParameterWords(const Msg::PbReportHead& head, int index);
  // A game master's notice, its title on one line and its text with its line feeds.
  struct NoticeWords {
    ForeignText Title;
    ForeignText Text;
  };
  static NoticeWords WordsOf(const Msg::PbSystemNotificationReportBody& body);

  // Whether the list of this kind has arrived.
  bool GetIsInit(Kind kind) const;
  Ptr<const Heads> GetMailHeads(Kind kind) const;
  int GetMailCount(Kind kind) const;
  int GetUnreadMailCount(Kind kind) const;

  Ref<Msg::Packet> GetMailHead(Kind kind, int64_t id) const;
  Ref<Msg::Packet> GetHead(Kind kind, int64_t id) const { return GetMailHead(kind, id); }
  Ref<Msg::PbReportHead> GetReportHead(Kind kind, int64_t id) const;
  Msg::EReportType GetReportType(Kind kind, int64_t id) const;
  Ref<Msg::Packet> GetMailBody(Kind kind, int64_t id) const;
  Ref<Msg::Packet> GetBody(Kind kind, int64_t id) const { return GetMailBody(kind, id); }
  bool IsHaveMailBody(Kind kind, int64_t id) const { return static_cast<bool>(GetMailBody(kind, id)); }
  Ref<Msg::PbBattleReportBody> GetBattleReportBody(Kind kind, int64_t id) const;
  Ref<Msg::PbKillMonsterReportBody> GetKillMonsterReportBody(Kind kind, int64_t id) const;
  Ref<const Msg::PbBattle> GetPbBattle(Kind kind, int64_t mailId, int battleId) const;

  // Asks the server for a mail's body; it arrives as NsGetMailBody.
  static void RequestBody(Kind kind, int64_t id);
  // Asks the server; the heads change with its answer.
  void SetAllTransMailRead() const;
  // On this device only.
  void MailChangeRead(const Ref<Msg::Packet>& head);

  using Handles = Messages<Msg::NsRespondUserInfo, Msg::NsUnreadMailCount, Msg::NsGetMailList, Msg::NsGetMailBody,
                           Msg::NsRspMailBattleInfo, Msg::NsRemoveMail, Msg::NsChangeMailLock, Msg::NsChangeMailRead,
                           Msg::NsAddNewMail>;
  void On(const Msg::NsRespondUserInfo& snapshot);
  void On(const Msg::NsUnreadMailCount& message);
  void On(const Msg::NsGetMailList& message);
  void On(const Msg::NsGetMailBody& message);
  void On(const Msg::NsRspMailBattleInfo& message);
  void On(const Msg::NsRemoveMail& message);
  void On(const Msg::NsChangeMailLock& message);
  void On(const Msg::NsChangeMailRead& message);
  void On(const Msg::NsAddNewMail& message);

 protected:
  void OnInit() override;
  void OnClear() override;

 private:
  struct Folder {
    bool IsInit = false;
    int Unread = 0;
    Heads MailHeads;
    std::map<int64_t, Ref<Msg::Packet>> Bodies;
  };

  // Empty for a value that is no kind of mail.
  Ptr<Folder> FolderOf(Kind kind);
  Ptr<const Folder> FolderOf(Kind kind) const;

  void OnEventOpenMail(const EAOpenMail& request);
  void SetUnread(Kind kind, int count);
  void IncreaseBy(Kind kind, int increment) { SetUnread(kind, GetUnreadMailCount(kind) + increment); }
  // These replace what is held under the id.
  void AddHead(Kind kind, int64_t id, const Ref<Msg::Packet>& head);
  void AddBody(Kind kind, int64_t id, const Ref<Msg::Packet>& body);
  void RemoveMail(Kind kind, int64_t id);

  std::array<Folder, static_cast<size_t>(Kind::Num)> m_Folders;
  // By kind, mail and battle. They outlast their mail.
  std::map<std::tuple<Kind, int64_t, int>, Ref<const Msg::PbBattle>> m_Battles;
};

}  // namespace velmora
