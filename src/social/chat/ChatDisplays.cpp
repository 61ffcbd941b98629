/*
 * Puts the data of chat lines and private partners into the elements of a list cell. Each display
 * is built over a scene object, and its CollectUI binds the collector's keys and keeps the handles
 * that the setters write to. The setters skip elements that are missing, so a template may leave
 * some out.
 */
#include "social/chat/ChatDisplays.h"

#include "base/DateTime.h"
#include "base/Format.h"
#include "core/widgets/CaptainText.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/widgets/TextMeshClick.h"

namespace velmora {

void CaptainRow::SetName(const CaptainName& name) {
  if (m_Name) m_Name->SetName(name);
}

void ChatContentDisplay::Collect(const Handle<CommonText>& time, const Handle<CaptainText>& sender) {
  m_TimeLabel = time;
  m_Sender.Collect(sender);
}

void ChatContentDisplay::SetTime(int seconds) {
  if (!m_TimeLabel) return;
  m_TimeLabel->SetText(Format("{0:G}", DateTime::FromUnixSeconds(seconds).ToLocalTime()));
}

// The call stands in this constructor because a virtual call made while the base is being built
// would not reach this class's CollectUI.
ChatTalkDisplay::ChatTalkDisplay(const Handle<SceneObject>& go) : ChatContentDisplay(go) { CollectUI(); }

void ChatTalkDisplay::CollectUI() {
  // Without a collector the handles stay empty, and the setters that test them do nothing.
  if (!m_Refs) return;
  m_Keys.Bind(*m_Refs);
  Take(m_Keys);
  Collect(m_Keys.time, m_Keys.name);
  m_Label = m_Keys.text;
  m_TextMeshClick = m_Keys.textClick;
  m_SelfBg = m_Keys.selfBg.Object();
}

void ChatTalkDisplay::SetText(const ShownText& text, std::source_location writer) {
  if (m_Label) m_Label->SetText(text, writer);
}

void ChatTalkDisplay::SetVip(int vip) {
  if (!m_Num) return;
  // Zero and below count as no level: the text is emptied and its object hidden.
  m_Num->SetText(vip > 0 ? std::to_string(vip) : "");
  m_Num->Object().SetActive(vip > 0);
}

void ChatTalkDisplay::SetLinkClickCallback(const Delegate<void(const std::string&)>& action) {
  if (!m_TextMeshClick) return;
  // A cell is filled again for other lines, so the old listener goes first; otherwise one tap
  // would run the callbacks of earlier lines too. An empty action just removes the listener.
  m_TextMeshClick->OnClick.Clear();
  if (action) m_TextMeshClick->OnClick.Add(this, [action](const std::string& id) { action(id); });
}

void ChatTalkDisplay::SetSelfBg(bool isSelf) {
  if (m_SelfBg) m_SelfBg->SetActive(isSelf);
}

ChatEventDisplay::ChatEventDisplay(const Handle<SceneObject>& go) : ChatContentDisplay(go) { CollectUI(); }

void ChatEventDisplay::CollectUI() {
  if (!m_Refs) return;
  m_Keys.Bind(*m_Refs);
  Take(m_Keys);
  Collect(m_Keys.time, m_Keys.name);
  m_Label = m_Keys.text;
  m_Notice = m_Keys.notice.Object();
}

void ChatEventDisplay::SetText(const ShownText& text, std::source_location writer) {
  if (m_Label) m_Label->SetText(text, writer);
}

void ChatEventDisplay::SetIsNotice(bool isNotice) {
  if (m_Notice) m_Notice->SetActive(isNotice);
}

PrivateChatUserDisplay::PrivateChatUserDisplay(const Handle<SceneObject>& go) : ItemDisplay(go) { CollectUI(); }

void PrivateChatUserDisplay::CollectUI() {
  if (!m_Refs) return;
  m_Keys.Bind(*m_Refs);
  Take(m_Keys);
  m_Partner.Collect(m_Keys.name);
}

// Switches the whole object of the icon, not its picture.
void PrivateChatUserDisplay::SetIconEnable(bool enable) {
  if (m_Icon) m_Icon->Object().SetActive(enable);
}

}  // namespace velmora
