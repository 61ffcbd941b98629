#pragma once

#include "base/Trackable.h"
#include "messages/Forward.h"
#include "views/social/SLGMailLetterDetail.h"

namespace velmora {

class ListCell;
class SceneObject;

// One letter of a conversation: the player's on one side with the player's own portrait, the correspondent's on the
// other.
class MailLetterDetailItem {
 public:
  static constexpr float m_ItemHeigt = 300;

  explicit MailLetterDetailItem(ListCell& cell);

  void RefreshUI(const Msg::PbMailLetterBody& body, int iconId);
  // Places the view `offset` units below the top of the list.
  void SetLocalPosition(float offset);
  const Handle<SceneObject>& Go() const { return m_Go; }

  float Height = m_ItemHeigt;

 private:
  void SelfMessage(const Msg::PbMailLetterBody& body, int iconId);
  void OtherMessage(const Msg::PbMailLetterBody& body, int iconId);
  void ShowMessage(bool isSelf, const Msg::PbMailLetterBody& body, int iconId);

  Handle<SceneObject> m_Go;
  SLGMailLetterDetailView::MailLetterDetailItemView m_Keys;  // the keys of its collector
};

}  // namespace velmora
