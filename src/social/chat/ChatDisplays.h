#pragma once

#include <source_location>
#include <string>

#include "base/LookAlike.h"
#include "engine/text/Markup.h"
#include "panels/cells/ItemDisplay.h"
#include "views/social/Chat.h"

namespace velmora {

class CaptainText;
class TextMeshClick;

// The name of a row that names a captain, which takes only the directory's names.
class CaptainRow {
 public:
  void Collect(const Handle<CaptainText>& name) { m_Name = name; }
  void SetName(const CaptainName& name);

 private:
  Handle<CaptainText> m_Name;
};

// A line of the chat and its time. The window's list places the lines.
class ChatContentDisplay : public ItemDisplay {
 public:
  using ItemDisplay::ItemDisplay;

  // Seconds since 1970, shown in local time.
  void SetTime(int seconds);
  void SetSender(const CaptainName& sender) { m_Sender.SetName(sender); }

  // The sender of the line shown.
  int64_t UserId = 0;

 protected:
  // The elements that both shapes of a line have, from the view of the shape.
  void Collect(const Handle<CommonText>& time, const Handle<CaptainText>& sender);

  Handle<Text> m_TimeLabel;
  CaptainRow m_Sender;
};

// What a player said, with the head that leads to the sender.
class ChatTalkDisplay : public ChatContentDisplay {
 public:
  // Over a line of the chat window.
  explicit ChatTalkDisplay(const Handle<SceneObject>& go);

  // Rich text that is ready to show: another player's text is escaped by the caller.
  void SetText(const ShownText& text, std::source_location writer = std::source_location::current());
  void SetLinkClickCallback(const Delegate<void(const std::string&)>& action);
  void SetSelfBg(bool isSelf);
  // The sender's VIP level beside the head; a sender without one shows none.
  void SetVip(int vip);

 protected:
  void CollectUI() override;

  Handle<Text> m_Label;
  Handle<TextMeshClick> m_TextMeshClick;
  Handle<SceneObject> m_SelfBg;
  ChatView::ChatLineView::TalkView m_Keys;  // the keys of its collector
};

// A line that the alliance's events put in the chat.
class ChatEventDisplay : public ChatContentDisplay {
 public:
  explicit ChatEventDisplay(const Handle<SceneObject>& go);

  void SetText(const ShownText& text, std::source_location writer = std::source_location::current());
  // The wheel marks a notice that the game put into words.
  void SetIsNotice(bool isNotice);

 protected:
  void CollectUI() override;

  Handle<Text> m_Label;
  Handle<SceneObject> m_Notice;
  ChatView::ChatLineView::EventView m_Keys;  // the keys of its collector
};

// A partner of the private channel. Its icon marks the partner chosen.
class PrivateChatUserDisplay : public ItemDisplay {
 public:
  explicit PrivateChatUserDisplay(const Handle<SceneObject>& go);

  void SetIconEnable(bool enable);
  void SetPartner(const CaptainName& partner) { m_Partner.SetName(partner); }
  const Handle<CommonButton>& Button() const { return m_Keys.button; }

 protected:
  void CollectUI() override;

 private:
  CaptainRow m_Partner;
  ChatView::ChatUserView m_Keys;  // the keys of its collector
};

}  // namespace velmora
