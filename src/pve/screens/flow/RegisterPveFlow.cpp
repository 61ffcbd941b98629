/*
 * Connects the dungeon screens to the rest of the game in two separate steps. RegisterPveFlow adds
 * the form controllers to the shared registry, and StartPveFlow subscribes two handlers to the
 * dungeon model's events. From then on an event opens its form: the resume offer opens a confirm
 * dialog and a shown dungeon opens its detail form.
 */
#include "pve/screens/flow/RegisterPveFlow.h"

#include "core/services/localization/Localize.h"
#include "models/ModelManager.h"
#include "models/pve/PveModel.h"
#include "pve/screens/flow/InstanceDetailFormController.h"
#include "pve/screens/flow/InstanceHeroSelectFormController.h"
#include "pve/screens/flow/InstanceLoadingFormController.h"
#include "pve/screens/flow/InstanceSelectFormController.h"
#include "pve/screens/flow/PveComposeItemPanelFormController.h"
#include "pve/screens/flow/PveDetailInfoFormController.h"
#include "pve/screens/flow/PveEntityDetailFormController.h"
#include "pve/screens/flow/PveInlayFormController.h"
#include "pve/screens/flow/PveItemBagFormController.h"
#include "pve/screens/flow/PveRouteDetailsFormController.h"
#include "pve/screens/flow/PveScrollBagFormController.h"
#include "pve/screens/flow/PveSettlementFormController.h"
#include "pve/screens/flow/PveSkillDetailFormController.h"
#include "ui/UIExtension.h"
#include "ui/UIFormController.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/ids/pve/screens/Flow.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {
namespace {

// The dialog is given a callback bound to the model itself, so the player's answer goes straight
// to EnterDreamLeaveConfirm and nothing is kept here.
void OnOfferToResume() {
  PveModel& dungeons = ModelManager::Get<PveModel>();
  UIExtension::OpenUIForm(UIFormId::Confirm,
                          ConfirmParameters(Localize("UIPrefabPopupDynamicTitle"), Localize("DungeonText43"),
                                            {&dungeons, &PveModel::EnterDreamLeaveConfirm}));
}

// The event's dungeon is passed on as the form's opening data.
void OnShowDungeon(const PveModel::EAShowDungeon& shown) {
  UIExtension::OpenUIForm(UIFormId::PveDetailInfo, shown.Dungeon);
}

}  // namespace

// Only adds controllers and opens nothing. PveDetailInfo, which OnShowDungeon opens, has its
// controller added here.
void RegisterPveFlow() {
  FormControllers().Add<PveDetailInfoFormController>();
  FormControllers().Add<InstanceHeroSelectFormController>();
  FormControllers().Add<InstanceLoadingFormController>();
  FormControllers().Add<PveRouteDetailsFormController>();
  FormControllers().Add<PveSettlementFormController>();
  FormControllers().Add<PveScrollBagFormController>();
  FormControllers().Add<PveSkillDetailFormController>();
  FormControllers().Add<InstanceSelectFormController>();
  FormControllers().Add<InstanceDetailFormController>();
  FormControllers().Add<PveItemBagFormController>();
  FormControllers().Add<PveEntityDetailFormController>();
  FormControllers().Add<PveInlayFormController>();
  FormControllers().Add<PveComposeItemPanelFormController>();
}

// Both handlers are free functions without state, so no object has to be kept alive for these
// subscriptions.
void StartPveFlow() {
  PveModel::EAOfferToResume::Subscribe(&OnOfferToResume);
  PveModel::EAShowDungeon::Subscribe(&OnShowDungeon);
}

}  // namespace velmora
