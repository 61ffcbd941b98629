/*
 * Adds the cure form's controller to the registry and sets the queue panel's maker for the cure
 * cell.
 */
#include "city/clinic/RegisterCityClinic.h"

#include "city/clinic/CityClinicCureFormController.h"
#include "city/clinic/CureQueueItem.h"
#include "panels/queues/QueueMgr.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterCityClinic() {
  FormControllers().Add<CityClinicCureFormController>();
  QueueMgr::Makers().Cure = &QueueMgr::Make<CureQueueItem>;
}

}  // namespace velmora
