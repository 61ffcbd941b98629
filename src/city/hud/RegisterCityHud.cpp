/*
 * Connects the city's HUD to layers that do not know it, by handing them form controllers, a maker
 * for technology queue items and callbacks. RegisterCityHud fills these in first; StartCityHud
 * subscribes to an event and so has to wait for the event buses.
 */
#include "city/hud/RegisterCityHud.h"

#include "city/harbour/BuildingEntryMgr.h"
#include "city/harbour/MainCityView.h"
#include "city/hud/BattlePowerUpFormController.h"
#include "city/hud/SLGMainFormController.h"
#include "city/hud/SLGMainUnlockEntranceManager.h"
#include "city/hud/TechnologyQueueItem.h"
#include "core/world/events/WorldEvents.h"
#include "panels/guide/GuideShared.h"
#include "panels/queues/QueueMgr.h"
#include "ui/UIExtension.h"
#include "ui/forms/UIForm.h"
#include "ui/ids/city/Hud.h"

namespace velmora {
namespace {

bool StartCityLevelUp() {
  // The result tells the caller whether a ceremony has begun; false means there was nothing to
  // play.
  if (!MainCityView::IsNeedPlayLevelUpAnimation()) return false;
  MainCityView::EAPlayLevelUpAni::Fire();
  return true;
}

bool StartAdmiralLevelUp() {
  const auto form = UIExtension::GetUIFormByTableId(UIFormId::SLGMain);
  const auto screen = form ? form->ControllerAs<SLGMainFormController>() : nullptr;
  // The main screen may not exist or may have another controller, and both count as no ceremony.
  // ShowLevelUp also clears the pending mark, so asking again does not repeat the pop-up.
  if (!screen || !screen->IsNeedShowLevelUp()) return false;
  screen->ShowLevelUp();
  return true;
}

void OfferCeremonies() {
  CityCeremonies& ceremonies = CityCeremonies::Instance();
  ceremonies.StartCityLevelUp = &StartCityLevelUp;
  ceremonies.IsPlayingCityLevelUp = &MainCityView::IsPlayCityLevelUpAnimation;
  ceremonies.StartEntranceUnlock = [] { return SLGMainUnlockEntranceManager::Instance().CheckAndDoUnlock(); };
  ceremonies.StartAdmiralLevelUp = &StartAdmiralLevelUp;
  ceremonies.IsNeedPlayLevelUpAnimation = &MainCityView::IsNeedPlayLevelUpAnimation;
}

}  // namespace

void RegisterCityHud() {
  FormControllers().Add<SLGMainFormController>();
  FormControllers().Add<BattlePowerUpFormController>();
  QueueMgr::Makers().Technology = &QueueMgr::Make<TechnologyQueueItem>;
  OfferCeremonies();
}

void StartCityHud() { WorldEvents::EABuildingNameResLoad::Subscribe(&BuildingEntryMgr::StartNew); }

}  // namespace velmora
