/*
 * Names the game's scenes, with None at -1, outside the real ones.
 */
#pragma once

#include "base/Enum.h"

namespace velmora {

VELMORA_ENUM(GameSceneType, None = -1, City, World, NpcCity, Instance);

}  // namespace velmora
