#pragma once

#include <string>

#include "ui/UIFormController.h"
#include "views/account/Upgrade.h"

namespace velmora {

// States the size of a pending update and shows its progress. It has no form id: the launch screen does this today.
class UpgradeFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OpenUpgradeDialog(int64_t updateTotalZipLength);
  void CloseUpgradeDialog();
  void UpdateUpgradeInfo(const std::string& info);
  void UpgradeProcess(float process);

 private:
  UpgradeView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
