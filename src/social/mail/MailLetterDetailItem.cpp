/*
 * Draws one letter of a conversation into a list cell, on the player's side or the
 * correspondent's. RefreshUI compares the sender with the current user to pick the side and the
 * portrait, and both paths end in ShowMessage, which shows one set of elements, hides the other
 * and fills only the visible one. The elements are bound once in the constructor, so the same item
 * can be refreshed with another letter.
 */
#include "social/mail/MailLetterDetailItem.h"

#include "base/Format.h"
#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CaptainText.h"
#include "data/TableMgr.h"
#include "data/rows/DRLordhead.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/text/Shown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "messages/Mail.h"
#include "models/ModelManager.h"
#include "models/player/UserInfo.h"
#include "panels/helpers/ChatEscape.h"
#include "social/mail/MailUtils.h"
#include "ui/ids/social/Mail.h"
#include "ui/widgets/ListRows.h"
#include "ui/widgets/TextMeshClick.h"

namespace velmora {

MailLetterDetailItem::MailLetterDetailItem(ListCell& cell) : m_Go(cell.transform()) {
  // The cell's object must carry a ReferenceCollector, since the result is dereferenced at once
  // and every later call draws through these keys.
  m_Keys.Bind(*m_Go->GetComponent<ReferenceCollector>());
}

// The iconId passed in is the correspondent's portrait and is ignored for the player's own
// letters, which read the current icon from UserInfo on each refresh.
void MailLetterDetailItem::RefreshUI(const Msg::PbMailLetterBody& body, int iconId) {
  const UserInfo& user = ModelManager::Get<UserInfo>();
  if (body.SendId != user.UserId) {
    OtherMessage(body, iconId);
  } else {
    SelfMessage(body, user.UserIcon);
  }
}

void MailLetterDetailItem::SelfMessage(const Msg::PbMailLetterBody& body, int iconId) {
  ShowMessage(true, body, iconId);
}

void MailLetterDetailItem::OtherMessage(const Msg::PbMailLetterBody& body, int iconId) {
  ShowMessage(false, body, iconId);
}

// The two sides have the same elements, those of the correspondent's side named with "Other".
void MailLetterDetailItem::ShowMessage(bool isSelf, const Msg::PbMailLetterBody& body, int iconId) {
  const auto& keys = m_Keys;
  // Both sides are set every time, because the cell may last have shown a letter from the other
  // side.
  keys.Self.Object()->SetActive(isSelf);
  keys.Other.Object()->SetActive(!isSelf);
  const MailList::BodyWords words = MailList::WordsOf(body);
  (isSelf ? keys.LetterContent : keys.OtherLetterContent)->SetText(ShownLetter(words.Text));
  // A letter keeps the position links that its writer put in it, and a tap on one offers to sail there.
  (isSelf ? keys.LetterClick : keys.OtherLetterClick)->OnClick.Set(kUnowned, [](const std::string& link) {
    // The handler captures nothing and receives the link from the tap, so it needs no owner and
    // holds no reference to this item or to the letter.
    MailUtils::OfferVoyageTo(link, {UIFormId::SLGMailLetterDetail, UIFormId::Mail});
  });
  (isSelf ? keys.DateTime : keys.OtherDateTime)->SetText(MailUtils::FormatDate(body.Ticks, "yyyy-MM-dd HH:mm:ss"));
  (isSelf ? keys.SelfName : keys.OtherName)->SetName(Captains::Instance().Passing(body.SendId, words.SendName));
  // An id of zero or less, or one without a table row, skips only the portrait; the text, date and
  // name are already in place.
  if (iconId > 0) {
    if (const auto row = TableMgr::FindDataRow<DRLordhead>(iconId))
      Utility::SetSprite(isSelf ? keys.HeadIcon : keys.OtherHeadIcon, AssetUtility::GetSlgLordHeadAsset(row->Picture));
  }
}

void MailLetterDetailItem::SetLocalPosition(float offset) {
  // The offset is negated because y grows upwards: an offset of 300 gives a y of -300, one default
  // item height down. The x is always reset to 0.
  RectTransform::Of(*m_Go)->SetAnchoredPosition({0, -offset});
}

}  // namespace velmora
