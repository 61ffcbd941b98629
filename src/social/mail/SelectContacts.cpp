/*
 * Lets the player pick one letter recipient from two tabs of contacts. Init stores the recent
 * contacts and the callback, builds the tabs and opens on the recent ones; each tab switch
 * rebuilds m_Contacts, from which FillRow draws the rows by index. A tap on a row only records the
 * choice, and the callback hears of it when the confirm button is pressed. CloseUI drops the
 * callback, the tabs and the rows but keeps the choice, so the same contact can be marked when the
 * panel is shown again.
 */
#include "social/mail/SelectContacts.h"

#include <algorithm>

#include "base/Containers.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRLordhead.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/ModelManager.h"
#include "models/league/League.h"
#include "models/player/UserInfo.h"
#include "social/mail/MailUtils.h"

namespace velmora {

void ContactsItem::RefreshUI(const LetterParameter& contact, Scope& whileShown,
                             Delegate<void(const LetterParameter&)> callback) {
  m_Keys.CantactName->SetText(Shown(contact.ToUserName));
  m_Keys.CantactDesc.Object()->SetActive(false);
  // A contact without a portrait shows the bare frame.
  const Handle<Image> portrait = m_Keys.HeadIcon;
  // Hidden first, so that a HeadId of 0 or one without a table row leaves no portrait on, whatever
  // the cell showed before.
  portrait->Object().SetActive(false);
  if (contact.HeadId >= 1) {
    if (const auto row = TableMgr::FindDataRow<DRLordhead>(contact.HeadId)) {
      Utility::SetSprite(portrait, AssetUtility::GetSlgLordHeadAsset(row->Picture));
      portrait->Object().SetActive(true);
    } else {
      Log::Error("AdmiralIcon Setup DRLordhead dRLordhead == null m_IconId = {0}", contact.HeadId);
    }
  }
  // The lambda holds its own copies, because the parameters end with this call while a tap comes
  // later.
  whileShown.Listen(m_Keys.PersonalItem->OnClick, &whileShown, [callback, contact] { callback(contact); });
}

void ContactsItem::SetSelectBg(bool selected) { m_Keys.SelectBgIcon.Object()->SetActive(selected); }

SelectContacts::SelectContacts(const Handle<SceneObject>& panel) : m_Panel(panel) {
  m_Keys.Bind(*panel->GetComponent<ReferenceCollector>());
  // Init builds tabs for League and Recent alone, so this button would have nothing to select.
  m_Keys.FriendBtn.Object()->SetActive(false);
  m_Keys.ReturnBtn->OnClick.Add(this, &SelectContacts::CloseUI);
  m_Keys.ConfirmBtn->OnClick.Add(this, &SelectContacts::OnConfirm);
  m_List.Bind(m_Keys.Content.Object(), {this, &SelectContacts::FillRow});
  m_Panel->SetActive(false);
}

void SelectContacts::Init(std::vector<LetterParameter> recentContacts, Callback callback) {
  m_RecentContactsList = std::move(recentContacts);
  m_Action = std::move(callback);
  m_ToggleBtns = {{CantactType::League, m_Keys.LeagueBtn.Object()}, {CantactType::Recent, m_Keys.RecentBtn.Object()}};
  for (const auto& [kind, button] : m_ToggleBtns) {
    auto tap = std::make_unique<LetterTapBtn>();
    tap->Init(button, {this, &SelectContacts::OnClickTapBtn}, kind);
    m_TapBtns[kind] = std::move(tap);
  }
  m_Panel->SetActive(true);
  // Called once the tabs exist, so that it marks the Recent tab and fills the list just as a tap
  // would.
  OnClickTapBtn(CantactType::Recent);
}

void SelectContacts::CloseUI() {
  m_Panel->SetActive(false);
  // From here on a confirm has nobody to tell, which is why OnConfirm calls m_Action before it
  // closes the panel.
  m_Action = {};
  m_ToggleBtns.clear();
  m_TapBtns.clear();
  m_Contacts.clear();
  m_List.Clear();
}

// A tap on the shown tab shows it again, with what the alliance's list holds by then.
void SelectContacts::OnClickTapBtn(CantactType kind) {
  for (auto& [tabKind, tap] : m_TapBtns) tap->SetSelect(tabKind == kind);
  const int64_t self = ModelManager::Get<UserInfo>().UserId;
  m_Contacts.clear();
  if (kind == CantactType::League) {
    for (const auto& member : ModelManager::Get<League>().Members) {
      // The player is left out of both tabs: an alliance of 5 that includes him gives 4 rows.
      if (member.Uid != self) m_Contacts.push_back({member.Uid, member.Name, member.Icon, {}});
    }
  } else if (kind == CantactType::Recent) {
    for (const LetterParameter& contact : m_RecentContactsList) {
      if (contact.ToUserId != self) m_Contacts.push_back({contact.ToUserId, contact.ToUserName, contact.HeadId, {}});
    }
  }
  m_List.Show(CountOf(m_Contacts));
  ShowChoice(kind);
}

void SelectContacts::ShowChoice(CantactType kind) {
  m_ShownKind = kind;
  // The choice may lie outside the shown tab. Someone picked under Recent who is not in the
  // alliance leaves the button off on the League tab, and going back to Recent turns it on again,
  // as m_LetterParameter is not cleared in between.
  const bool chosenShown = m_LetterParameter && std::ranges::any_of(m_Contacts, [this](const LetterParameter& contact) {
                             return contact.ToUserId == m_LetterParameter->ToUserId;
                           });
  m_Keys.ConfirmBtn->SetEnable(chosenShown);
  m_Keys.NoContacts.Object()->SetActive(m_Contacts.empty());
  m_Keys.NoContactsText->SetText(
      Localize(kind == CantactType::League ? "MailContactsNoneLeague" : "MailContactsNoneRecent"));
}

void SelectContacts::FillRow(ListCell& cell, int index) {
  const auto contact = ElementAt(m_Contacts, index);
  if (!contact) return;
  ContactsItem item(cell.RC());
  item.RefreshUI(*contact, cell.WhileShown(), {this, &SelectContacts::ClickContactItem});
  // Compared by user id, so a contact who stands in both lists is marked on either tab.
  item.SetSelectBg(m_LetterParameter && m_LetterParameter->ToUserId == contact->ToUserId);
}

void SelectContacts::ClickContactItem(const LetterParameter& contact) {
  m_LetterParameter = contact;
  m_List.Show(CountOf(m_Contacts), true);
  ShowChoice(m_ShownKind);
}

// Without a contact ever chosen, the panel only closes.
void SelectContacts::OnConfirm() {
  if (m_Action && m_LetterParameter) m_Action(*m_LetterParameter);
  CloseUI();
}

}  // namespace velmora
