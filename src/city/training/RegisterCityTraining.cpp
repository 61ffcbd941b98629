/*
 * Registers the training form's controller and gives the queue panel the function that makes its
 * soldier cell.
 */
#include "city/training/RegisterCityTraining.h"

#include "city/training/SLGProduceSoldierFormController.h"
#include "city/training/SoldierQueueItem.h"
#include "panels/queues/QueueMgr.h"
#include "ui/UIFormController.h"

namespace velmora {

void RegisterCityTraining() {
  FormControllers().Add<SLGProduceSoldierFormController>();
  QueueMgr::Makers().Soldier = &QueueMgr::Make<SoldierQueueItem>;
}

}  // namespace velmora
