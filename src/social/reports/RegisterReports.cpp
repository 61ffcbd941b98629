#include "social/reports/RegisterReports.h"

#include "social/reports/IntelligenceFormControllers.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterReports() {
  auto& forms = FormControllers();
  forms.Add<InvestigationReportFormController>();
  forms.Add<InvItemDetailFormController>();
  forms.Add<MonsterChargeDetialFormController>();
}

}  // namespace velmora
