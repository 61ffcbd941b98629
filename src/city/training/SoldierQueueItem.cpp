/*
 * Shows the current training as a cell of the city's queue panel, with a timer and the soldier's
 * level. ShowWork asks the model anew at each call and returns false when nothing is being
 * trained. A click leads to the speed-up form.
 */
#include "city/training/SoldierQueueItem.h"

#include "city/training/SLGProduceSoldierFormController.h"
#include "core/services/localization/Localize.h"
#include "data/TableMgr.h"
#include "data/rows/DRSoldier.h"
#include "models/ModelManager.h"
#include "models/city/ProduceSoldierModel.h"

namespace velmora {

SoldierQueueItem::SoldierQueueItem(Handle<SceneObject> go)
    : CityQueueItem(std::move(go), "ItemIcon_396", "EFF_duilie_zaobing") {
  WhileAlive().Subscribe<ProduceSoldierModel::EARefreshProduceSoldiers>(this, &SoldierQueueItem::OnWorkChanged);
  // This is called here because during the base constructor the virtual ShowWork would not yet
  // resolve to this class.
  Refresh();
}

void SoldierQueueItem::OnClick() {
  const auto training = ModelManager::Get<ProduceSoldierModel>().GetCurProduceInfo();
  // A training whose time has run out has nothing left to speed up, so the click is ignored.
  if (training && training->RemainSecond() > 0) SLGProduceSoldierFormController::OpenSoldierSpeedUpUI();
}

bool SoldierQueueItem::ShowWork() {
  const auto training = ModelManager::Get<ProduceSoldierModel>().GetCurProduceInfo();
  if (!training) return false;
  ShowStaticText(false, "");
  StartTimer(static_cast<float>(training->RemainSecond()), static_cast<float>(training->TotalSecond));
  // A missing table row costs only the level text; the timer has already been started.
  if (const auto soldier = TableMgr::GetDataRow<DRSoldier>(training->TableId)) {
    AlternateShowTime(true, Localize("laboratoryText1", soldier->TypeLevel));
  } else {
    AlternateShowTime(false);
  }
  return true;
}

}  // namespace velmora
