#include "social/reports/RegisterReports.h"

#include "social/reports/IntelligenceFormControllers.h"
#include "social/reports/MonsterChargeReportFormController.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterReports() {
  auto& forms = FormControllers();
  forms.Add<InvestigationReportFormController>();
  forms.Add<InvItemDetailFormController>();
  forms.Add<MonsterChargeDetialFormController>();
  forms.Add<MonsterChargeReportFormController>();
}

}  // namespace velmora
