/*
 * Shows the clinic's cure as a queue cell. Army events refresh it, a running cure starts its
 * timer, and a click opens the speed-up while time is left.
 */
#include "city/clinic/CureQueueItem.h"

#include "city/clinic/CureSpeedUp.h"
#include "core/services/localization/Localize.h"
#include "models/ModelManager.h"
#include "models/city/UserSoldier.h"

namespace velmora {

CureQueueItem::CureQueueItem(Handle<SceneObject> go)
    : CityQueueItem(std::move(go), "ItemIcon_397", "EFF_duilie_zhiliao") {
  WhileAlive().Subscribe<UserSoldier::EAUserArmyInit>(this, &CureQueueItem::OnWorkChanged);
  WhileAlive().Subscribe<UserSoldier::EAUserArmyUpdate>(this, &CureQueueItem::OnWorkChanged);
  // Draws the current state at once, because a cure may be running before any event arrives.
  Refresh();
}

void CureQueueItem::OnClick() {
  if (ModelManager::Get<UserSoldier>().Cure.RemainSecond() > 0) OpenCureSpeedUp();
}

bool CureQueueItem::ShowWork() {
  const auto& cure = ModelManager::Get<UserSoldier>().Cure;
  // Returns before touching the timer or the texts.
  if (!cure.IsProcessing()) return false;
  ShowStaticText(false, "");
  StartTimer(static_cast<float>(cure.RemainSecond()), static_cast<float>(cure.TotalSecond()));
  AlternateShowTime(true, Localize("marchinfoText12"));
  return true;
}

}  // namespace velmora
