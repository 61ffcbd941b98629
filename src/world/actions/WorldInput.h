// The larger handlers of the core's events, which WorldActionManager::Init subscribes.
#pragma once

#include "core/world/events/SceneEvents.h"
#include "core/world/events/WorldEvents.h"

namespace velmora::world_input {

void OnCellClick(const EAClickEmptyCell& event);
void OnObjectClick(const EAClickWorldObject& event);
void OnOpenArmyInfoUI(const EAOpenArmyInfoUI& event);

void OnOBServerLogin();
void OnOBServerMove(const WorldEvents::EAOBServerMove& event);
// Puts the player's own city on the sea as soon as he arrives, from what the client knows of it.
void OnEnterWorld();

}  // namespace velmora::world_input
