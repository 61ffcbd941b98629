#pragma once

#include "base/Enum.h"
#include "dungeon/behaviours/WaitingBehavior.h"

namespace velmora {

// How the player leaves a dungeon: for good, or to come back.
VELMORA_ENUM(LeaveConfirmBoxType, Settlement, TemporarilyPart);

struct LeaveConfirmBoxTypeParam : pve::BehaviorParam {
  LeaveConfirmBoxType leaveType{};
};

}  // namespace velmora
