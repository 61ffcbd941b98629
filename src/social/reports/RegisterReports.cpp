/*
 * Adds the controllers of the report forms to the shared registry and, in a separate step,
 * subscribes the handler that opens the scouting detail with the report its event carries.
 */
#include "social/reports/RegisterReports.h"

#include "models/world/InvestigationReportModel.h"
#include "social/reports/InvItemDetailFormController.h"
#include "social/reports/InvestigationReportFormController.h"
#include "social/reports/MonsterChargeDetialFormController.h"
#include "social/reports/MonsterChargeReportFormController.h"
#include "social/reports/SLGBattleDetailFormController.h"
#include "social/reports/SLGBattleFormationFormController.h"
#include "social/reports/SLGBattleReportFormController.h"
#include "social/reports/SLGKillMonsterReportFormController.h"
#include "social/reports/SLGPlayerBattleReportFormController.h"
#include "ui/UIExtension.h"
#include "ui/UIFormController.h"
#include "ui/ids/social/Reports.h"

namespace velmora {
namespace {

// Ends the path that begins at a fleet's detail button in the warnings list: the click only sends
// a request, and the form opens here when the model raises the event.
void OnItemDetail(const InvestigationReportModel::EAItemDetail& detail) {
  UIExtension::OpenUIForm(UIFormId::InvItemDetail, detail.Report);
}

}  // namespace

void RegisterReports() {
  auto& forms = FormControllers();
  forms.Add<InvestigationReportFormController>();
  forms.Add<InvItemDetailFormController>();
  forms.Add<MonsterChargeDetialFormController>();
  forms.Add<MonsterChargeReportFormController>();
  forms.Add<SLGBattleReportFormController>();
  forms.Add<SLGBattleDetailFormController>();
  forms.Add<SLGBattleFormationFormController>();
  forms.Add<SLGPlayerBattleReportFormController>();
  forms.Add<SLGKillMonsterReportFormController>();
}

// The handler is a free function under no form's scope, so it works whether or not the warnings
// list is still open.
void StartReports() { InvestigationReportModel::EAItemDetail::Subscribe(&OnItemDetail); }

}  // namespace velmora
