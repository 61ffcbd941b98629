#include "pve/screens/battle/RegisterPveBattle.h"

#include "core/world/events/WorldEvents.h"
#include "models/pve/PveModel.h"
#include "pve/screens/battle/PveBattleFormController.h"
#include "ui/UIExtension.h"
#include "ui/UIFormController.h"
#include "ui/ids/pve/screens/Battle.h"
#include "ui/ids/pve/screens/Flow.h"

namespace velmora {
namespace {

constexpr int kNone = -1;

// The run resumes without waiting for the server, so its answer finds the battle on show already and must not start
// the battle over.
void OnResumeRun() {
  if (UIExtension::IsOpenOrLoading(UIFormId::PveBattle)) return;
  // The forms go first: a loading screen whose template is at hand opens at once, and would go with them.
  UIExtension::CloseAllUiFormWithOutMain();
  const int loadingForm = UIExtension::OpenUIForm(UIFormId::InstanceLoading).value_or(kNone);
  WorldEvents::InstanceHeroSelectedEvent start;
  start.pveStartParam = WorldEvents::PveStartParam(/*isTem=*/true, /*userInfoId=*/0, {loadingForm});
  UIExtension::OpenUIForm(UIFormId::PveBattle, start);
}

}  // namespace

void RegisterPveBattle() { FormControllers().Add<PveBattleFormController>(); }

void StartPveBattle() { PveModel::EAResumeRun::Subscribe(&OnResumeRun); }

}  // namespace velmora
