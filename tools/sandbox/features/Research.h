#pragma once

#include "messages/College.h"

namespace velmora::sandbox {

class Player;

// The value of a soldier type's unlocking attribute ends in the highest tier unlocked, in its last two digits.
constexpr int kSoldierIdsPerType = 100;

// What the player's finished research gives for this attribute, or 0.
int TechValue(const Player& player, Msg::TechnologyAttributeType attribute);

// Tells the client the player's research.
void PushState(Player& player);

}  // namespace velmora::sandbox
