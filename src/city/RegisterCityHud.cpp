/*
 * Ties the city's screens to code that reaches them only through registries and hooks.
 * Registration adds two form controllers, sets the maker of technology queue cells and fills the
 * popup hooks; starting is a separate call that subscribes to a world event.
 */
#include "city/RegisterCityHud.h"

#include "city/harbour/BuildingEntryMgr.h"
#include "city/harbour/MainCityView.h"
#include "city/hud/BattlePowerUpFormController.h"
#include "city/hud/SLGMainFormController.h"
#include "city/hud/SLGMainUnlockEntranceManager.h"
#include "city/hud/TechnologyQueueItem.h"
#include "core/world/events/WorldEvents.h"
#include "panels/HudPopups.h"
#include "panels/queues/QueueMgr.h"
#include "ui/UIExtension.h"
#include "ui/forms/UIForm.h"

namespace velmora {
namespace {

// Looks the form up at each call, so no hook keeps a pointer to a screen that has closed. Null
// when the form is not found or has another controller.
SLGMainFormController* OpenMainScreen() {
  const auto form = UIExtension::GetUIFormByTableId(UIFormId::SLGMain);
  return form ? dynamic_cast<SLGMainFormController*>(&form->Controller()) : nullptr;
}

void ConnectPopups() {
  HudPopups& popups = HudPopups::Hooks();
  popups.IsNeedPlayLevelUpAnimation = &MainCityView::IsNeedPlayLevelUpAnimation;
  popups.IsPlayCityLevelUpAnimation = &MainCityView::IsPlayCityLevelUpAnimation;
  popups.CheckAndDoUnlock = [] { return SLGMainUnlockEntranceManager::Instance().CheckAndDoUnlock(); };
  // Without a main screen the answer is false, and ShowLevelUp below does nothing.
  popups.IsNeedShowLevelUp = [] {
    const auto* screen = OpenMainScreen();
    return screen && screen->IsNeedShowLevelUp();
  };
  popups.ShowLevelUp = [] {
    if (auto* screen = OpenMainScreen()) screen->ShowLevelUp();
  };
  popups.EngtryGuidePve = &SLGMainFormController::EngtryGuidePve;
}

}  // namespace

void RegisterCityHud() {
  FormControllers().Add<SLGMainFormController>();
  FormControllers().Add<BattlePowerUpFormController>();
  QueueMgr::Makers().Technology = &QueueMgr::Make<TechnologyQueueItem>;
  ConnectPopups();
}

void StartCityHud() { WorldEvents::EABuildingNameResLoad::Subscribe(&BuildingEntryMgr::StartNew); }

}  // namespace velmora
