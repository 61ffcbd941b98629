#pragma once

#include <vector>

#include "models/world/InvestigationReportModel.h"
#include "panels/params/InvestigationDialogType.h"
#include "ui/UIFormController.h"
#include "ui/widgets/LoopList.h"
#include "views/social/InvestigationReport.h"

namespace velmora {

// Opened with InvestigationDialogType::Warninig from the HUD; with nothing, as the watchtower's view, which also offers
// the tower's table of levels.
class InvestigationReportFormController : public UGuiFormController {
 public:
  using Parameters = InvestigationDialogType;
  static Parameters Sample() { return InvestigationDialogType::Warninig; }
  // Without a kind it is the same list, with its help button.
  static constexpr bool kOpensEmpty = true;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  using Self = InvestigationReportFormController;

  // Drops the warnings that are gone, keeps the others in place and adds the new ones, pirates last.
  void UpDateInvReportView();
  void FillRow(ListCell& cell, int index);
  void OnClickDetailBtn(const InvItemReportData& warning);
  void OnHelpButtonClick();

  InvestigationReportModel::Warnings m_InvReportQueue;
  LoopList<> m_List;
  InvestigationReportView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
