#pragma once

#include "social/reports/SLGBattleReportFormController.h"
#include "ui/UIFormController.h"
#include "views/social/SLGBattleDetail.h"

namespace velmora {

// The detail of every army that fought in a battle report.
class SLGBattleDetailFormController : public UGuiFormController {
 public:
  using Parameters = BattleMailParam;
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  using Self = SLGBattleDetailFormController;

  Parameters m_Parameters;
  SLGBattleDetailView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
