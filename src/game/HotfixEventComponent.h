#pragma once

#include "core/framework/EventComponent.h"
#include "game/HotfixGameEventArgs.h"

namespace velmora {

class HotfixEventManager : public EventManager {};

// The game layer's bus. Its queue is delivered right after the core's.
class HotfixEventComponent : public ModuleComponent<HotfixEventManager> {};

}  // namespace velmora
