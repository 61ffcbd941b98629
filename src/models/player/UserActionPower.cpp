/*
 * Mirrors the server's action power, storing each new value before firing its event so that
 * listeners read the current one; a reply with a result of at least 1 runs OnUserSucc.
 */
#include "models/player/UserActionPower.h"

#include "messages/Player.h"

namespace velmora {

void UserActionPower::InitData(int actionPower) {
  ActionPowerValue = actionPower;
  EAUserActionPowerInit::Fire();
}

void UserActionPower::On(const Msg::NsUserActionPowerChange& message) {
  ActionPowerValue = message.CurrentValue;
  EAUserActionPowerChange::Fire(
      {.ChangeType = message.ChangeType, .ChangeNum = message.ChangeNum, .CurrentCount = message.CurrentValue});
}

void UserActionPower::On(const Msg::NsResponceUseActionPower& message) {
  if (message.Result >= 1) OnUserSucc();
}

}  // namespace velmora
