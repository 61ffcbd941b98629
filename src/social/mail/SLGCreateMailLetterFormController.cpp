/*
 * Lets the player write a letter and sends it in two steps: the name is put to the server first,
 * and the letter goes out when the answer says that the name exists. The form opens either with a
 * contact picker or with a recipient already given. Typed, given and picked names all end in the
 * same input field, which is what sending reads. Closing empties the fields for the next letter.
 */
#include "social/mail/SLGCreateMailLetterFormController.h"

#include "base/Strings.h"
#include "core/widgets/CommonButton.h"
#include "engine/ui/InputField.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/League.h"
#include "models/ModelManager.h"
#include "models/league/League.h"
#include "models/mail/MailList.h"
#include "models/player/UserInfo.h"
#include "social/mail/MailUtils.h"
#include "social/mail/SelectContacts.h"

namespace velmora {

// Both are defined here because the header only forward-declares SelectContacts, and the
// unique_ptr member needs the full type to destroy it.
SLGCreateMailLetterFormController::SLGCreateMailLetterFormController() = default;
SLGCreateMailLetterFormController::~SLGCreateMailLetterFormController() = default;

// A reply to the captain's newest correspondent, whose name the form writes in at once.
SLGCreateMailLetterFormController::Parameters SLGCreateMailLetterFormController::Sample() {
  // Stands in as the recipient when there are no letters, or when the newest head cannot be
  // converted.
  LetterParameter to{.ToUserId = 990001, .ToUserName = ForeignText("Bonny"), .HeadId = 1};
  if (const auto heads = ModelManager::Get<MailList>().GetMailHeads(Msg::EMailType::MailLetter)) {
    const auto sorted = MailUtils::GetSortedHeads(*heads);
    if (const auto newest = sorted.empty() ? nullptr : MailList::ToMailHead(sorted.front()))
      to = {.ToUserId = newest->SenderId, .ToUserName = ForeignText(newest->SenderName), .HeadId = 1};
  }
  return {.IsOpenContactBtn = false, .m_LtterParameter = to};
}

void SLGCreateMailLetterFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.ReturnBtn->OnClick.Add(this, &Self::CloseUI);
  m_View.ContactsBtn->OnClick.Add(this, &Self::OnOpenContacts);
  m_View.SendBtn->OnClick.Add(this, &Self::OnSendLetter);
  // The picker works on an element of the view, so it is built after the view is bound.
  m_SelectContactsObj = std::make_unique<SelectContacts>(m_View.SelectContacts.Object());
}

void SLGCreateMailLetterFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  HotfixMain::NetHelper().AddHandler(WhileOpen(), this);
  const auto opened = OpenedWith<Parameters>(userData);
  if (!opened) return Close();
  // Kept as a member, so the reference below stays valid beyond the data handed in.
  m_OpenCreateLetterUiParam = *opened;
  const Parameters& param = m_OpenCreateLetterUiParam;
  m_View.ContactsBtn.Object()->SetActive(param.IsOpenContactBtn);
  // With the button shown the player chooses from the recent list or types a name; otherwise the
  // recipient came with the parameters and is written in.
  if (param.IsOpenContactBtn) {
    m_RecentContactsList = param.RecentList;
    // The picker's alliance list is to be current.
    const int64_t league = ModelManager::Get<League>().LeagueId;
    // A league id of 0 sends no request.
    if (league != 0) League::NcReqMemberList(league);
  } else {
    m_LetterParameter = param.m_LtterParameter;
    m_View.InputContacts->SetText(m_LetterParameter.ToUserName);
  }
}

void SLGCreateMailLetterFormController::OnClose(const UserData& userData) {
  m_SelectContactsObj->CloseUI();
  m_RecentContactsList.clear();
  m_View.InputContacts->SetText("");
  m_View.InputBody->SetText("");
  UGuiFormController::OnClose(userData);
}

// The back key closes the picker first.
void SLGCreateMailLetterFormController::OnEscape() {
  if (m_View.SelectContacts.Object()->ActiveSelf()) return m_SelectContactsObj->CloseUI();
  Close();
}

void SLGCreateMailLetterFormController::SetContact(const LetterParameter& contact) {
  m_LetterParameter = contact;
  m_View.InputContacts->SetText(contact.ToUserName);
}

void SLGCreateMailLetterFormController::OnOpenContacts() {
  m_SelectContactsObj->Init(m_RecentContactsList, {this, &Self::SetContact});
}

// The letter goes to the name as it is written, once the server knows it.
void SLGCreateMailLetterFormController::OnSendLetter() {
  // The checks run in order and the first that fails shows its message and stops: an empty name,
  // the player's own name, then a blank body. The server is asked only after all three pass.
  const std::string& name = m_View.InputContacts->GetText();
  if (name.empty()) return ErrorCodeManager::ShowLocalizedMessage("MailIntegrationText3");
  if (name == ModelManager::Get<UserInfo>().UserName) return ErrorCodeManager::ShowLocalizedMessage("MailPtoP29");
  if (IsBlank(m_View.InputBody->GetText())) return ErrorCodeManager::ShowLocalizedMessage("MailIntegrationText4");
  MailList::NcCheckName(name);
}

void SLGCreateMailLetterFormController::On(const Msg::NsCheckName& answer) {
  // An unknown name leaves the form open, so the text is kept and the name can be corrected.
  if (!answer.IsHave) return ErrorCodeManager::ShowLocalizedMessage("MailIntegrationText3");
  // Id, name and head come from the server's answer, not from the picked contact. The body is read
  // now, so it holds whatever the field contains when the answer arrives.
  MailList::NcAddMailLetter(answer.Uid, ForeignText(answer.Name), m_View.InputBody->GetText(), answer.HeadId);
  ErrorCodeManager::ShowLocalizedMessage("MailIntegrationText1");
  Close();
}

}  // namespace velmora
