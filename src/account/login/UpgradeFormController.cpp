/*
 * Drives the update dialog and its progress display. OnInit has to come first, as the other
 * methods write straight to the elements it binds.
 */
#include "account/login/UpgradeFormController.h"

#include "core/services/localization/Localize.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace velmora {

void UpgradeFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
}

void UpgradeFormController::OpenUpgradeDialog(int64_t updateTotalZipLength) {
  m_View.Title->SetText(Localize("CheckVersion.Title"));
  // The length goes into the text as the number it is, with no change of unit.
  m_View.Infomation->SetText(Localize("CheckVersion.Message", updateTotalZipLength));
  m_View.ConfirmButtonText->SetText(Localize("CheckVersion.ConfirmButton"));
  m_View.CancelButtonText->SetText(Localize("CheckVersion.CancelButton"));
  // Shown last, when all four texts are in place.
  m_View.ConfirmDialog.Object()->SetActive(true);
}

void UpgradeFormController::CloseUpgradeDialog() { m_View.ConfirmDialog.Object()->SetActive(false); }

void UpgradeFormController::UpdateUpgradeInfo(const std::string& info) { m_View.UpgradeInfo->SetText(info); }

// Passed on unscaled, so the caller must use the slider's own range.
void UpgradeFormController::UpgradeProcess(float process) { m_View.Process->SetValue(process); }

}  // namespace velmora
