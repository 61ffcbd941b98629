#pragma once

#include <vector>

#include "dungeon/PveDefine.h"

namespace velmora::pve {

class Pve;

// Whom a skill, a trait or an attribute effect reaches. Everyone is named by serial id, in the order of the board's
// list.
namespace TargetSelector {

// Those reached when `target` was chosen. A chosen target need not be in battle.
std::vector<int> GetTargets(Pve& pve, TargetType type, int owner, int target);
// Those who could be chosen.
std::vector<int> GetSelectableTargets(Pve& pve, TargetType type, int owner);
// Whether GetTargets would hold `target`.
bool IsTarget(Pve& pve, TargetType type, int owner, int target);

}  // namespace TargetSelector
}  // namespace velmora::pve
