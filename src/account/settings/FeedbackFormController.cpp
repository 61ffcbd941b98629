/*
 * Builds the list of contacts once, when the form is set up, through ListContacts; opening the
 * form again adds no further entries.
 */
#include "account/settings/FeedbackFormController.h"

#include "account/settings/SettingsMenu.h"
#include "engine/ui/Button.h"

namespace velmora {

void FeedbackFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.BtnClose->OnClick.Add(this, &FeedbackFormController::Close);
  ListContacts(m_View.ContactItem.Object(), m_View.Content.Object());
}

}  // namespace velmora
