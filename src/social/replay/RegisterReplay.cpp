/*
 * Registers the two replay forms with the form controllers and, once started, opens the battle
 * replay on an exercise event, handing the event's replay to the form as its opening data.
 */
#include "social/replay/RegisterReplay.h"

#include "models/world/UserManor.h"
#include "social/replay/ReplayBattleFormController.h"
#include "social/replay/ReplaySoldierDetialFormController.h"
#include "ui/UIExtension.h"
#include "ui/UIFormController.h"
#include "ui/ids/social/Replay.h"

namespace velmora {
namespace {

void OnExercise(const UserManor::EAExercise& exercise) {
  UIExtension::OpenUIForm(UIFormId::ReplayBattle, exercise.Replay);
}

}  // namespace

void RegisterReplay() {
  auto& forms = FormControllers();
  forms.Add<ReplayBattleFormController>();
  forms.Add<ReplaySoldierDetialFormController>();
}

void StartReplay() { UserManor::EAExercise::Subscribe(&OnExercise); }

}  // namespace velmora
