#include "account/login/UpgradeFormController.h"

#include "core/services/localization/Localize.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace velmora {

void UpgradeFormController::OpenUpgradeDialog(int64_t updateTotalZipLength) {
  RC().Get<Text>("Title")->SetText(Localize("CheckVersion.Title"));
  RC().Get<Text>("Infomation")->SetText(Localize("CheckVersion.Message", updateTotalZipLength));
  RC().Get<Text>("ConfirmButtonText")->SetText(Localize("CheckVersion.ConfirmButton"));
  RC().Get<Text>("CancelButtonText")->SetText(Localize("CheckVersion.CancelButton"));
  RC().Get("ConfirmDialog")->SetActive(true);
}

void UpgradeFormController::CloseUpgradeDialog() { RC().Get("ConfirmDialog")->SetActive(false); }

void UpgradeFormController::UpdateUpgradeInfo(const std::string& info) { RC().Get<Text>("UpgradeInfo")->SetText(info); }

void UpgradeFormController::UpgradeProcess(float process) { RC().Get<Slider>("Process")->SetValue(process); }

}  // namespace velmora
