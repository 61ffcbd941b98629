#pragma once

#include "messages/College.h"

namespace velmora::sandbox {

class Player;

// What the player's finished research gives for this attribute, or 0.
int TechValue(const Player& player, Msg::TechnologyAttributeType attribute);

}  // namespace velmora::sandbox
