#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "models/chat/Chat.h"
#include "models/chat/ChatScreenParams.h"
#include "ui/UIFormController.h"
#include "ui/widgets/LoopList.h"
#include "views/social/Chat.h"

namespace velmora {

class ChatTalkDisplay;
class ChatEventDisplay;
class CaptainText;
class CommonButton;
class CommonTab;
class CommonTimer;
class InputField;
class PrivateChatUserDisplay;
class ScrollView;
class Text;

// The world, private, alliance and system channels. It reads the chat model and sends through it; a parameter with a
// partner opens the private channel with them, one with a text puts that into the input line.
class ChatFormController : public UGuiFormController {
 public:
  using Param = ChatParam;
  using Parameters = ChatParam;
  static Parameters Sample();
  // Without a channel it opens on the one last shown, as the harbour's chat button does.
  static constexpr bool kOpensEmpty = true;

  using Channel = Chat::Channel;

  // The alliance channel's wait between two sends, in seconds.
  static constexpr double ChannelSendCD = 10;
  // How far from the newest line the view must be to count as scrolled away.
  static constexpr float MinViewDragedDistance = 20;
  // Counted in the characters shown: an emoji is one.
  static constexpr int kMaxTextLength = 61;
  static constexpr int kChannelCount = 4;

  ChatFormController();
  ~ChatFormController() override;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnRefocus(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  using Self = ChatFormController;

  // What a line of the list shows; the id is the model's serial, which no two messages share.
  struct Line {
    Ref<const ChatContent> Content;
  };
  struct Views;

  void SwitchChannel(Channel channel);
  void ShowTabs();
  void ClearList();
  void ShowEmptyTip();
  void AddMessages();
  void FillLine(ListCell& cell, int index);
  void FollowNewest();
  void OnScroll();
  void OnTipsClick();

  void OnSendClick();
  void UpdateSendButton();
  void ShowCountdown();

  void UpdatePartnerBar();
  void OnSelectPlayerClick();
  void FillPartner(ListCell& cell, int index);
  void SelectPartner(int64_t userId, const ForeignText& name);
  void OnPartnersChanged();
  void OnContentChanged(const Chat::EAChatContentChanged& change);

  void OnHeadClick(int64_t userId, const ForeignText& name);
  void OnLinkClick(const std::string& id);
  std::string WithSharedPositions(std::string text) const;
  void InsertEmoji(int index);

  Views& ViewsOf(const Handle<SceneObject>& cell);

  Channel m_CurChannel = kClosedChannel;
  static constexpr Channel kClosedChannel = static_cast<Channel>(10);

  std::vector<Handle<CommonTab>> m_Tabs;
  LoopList<> m_List;
  LoopList<> m_Partners;
  std::vector<Line> m_Lines;
  int64_t m_MaxSerial = 0;
  std::vector<int64_t> m_PartnerRows;
  std::unordered_map<const SceneObject*, std::unique_ptr<Views>> m_Views;

  Handle<CommonTimer> m_SendCD;

  int64_t m_TargetUserId = 0;
  ForeignText m_TargetUserName;
  // A shared position waits in the input line as the words it shows, and the send puts its link back in their place.
  struct SharedPosition {
    std::string Shown;
    std::string Markup;
  };
  std::vector<SharedPosition> m_SharedPositions;
  // In seconds of the clock; never sent.
  double m_LastSendTime = std::numeric_limits<double>::lowest();
  bool m_isViewDraged = false;
  ChatView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
