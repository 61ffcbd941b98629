/*
 * Adds four form controllers to the form registry and sets two hooks, one in MarchHooks that opens
 * the march controller and one in QueueMgr that makes the army list view. Calls through either
 * hook reach these targets once this has run.
 */
#include "world/march/RegisterMarchForms.h"

#include "panels/army/MarchHooks.h"
#include "world/actions/WorldActionManager.h"
#include "world/march/ArmyDetailFormController.h"
#include "world/march/ArmyQueueListView.h"
#include "world/march/BattleFormationFormController.h"
#include "world/march/MarchFormController.h"
#include "world/march/UIGuideAttackFormController.h"

namespace velmora {

void RegisterMarchForms() {
  FormControllers().Add<MarchFormController>();
  FormControllers().Add<ArmyDetailFormController>();
  FormControllers().Add<BattleFormationFormController>();
  FormControllers().Add<UIGuideAttackFormController>();
  MarchHooks::Instance().OpenMarchController = &WorldActionManager::OpenMarchController;
  QueueMgr::Makers().ArmyList = [] { return Ref<IArmyQueueListView>(MakeRef<ArmyQueueListView>()); };
}

}  // namespace velmora
