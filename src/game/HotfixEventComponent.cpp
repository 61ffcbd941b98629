/*
 * Fetches the game layer's bus on each call, which needs its component.
 */
#include "game/HotfixEventComponent.h"

#include "game/HotfixMain.h"

namespace velmora {

EventPool& HotfixEventBus() { return HotfixMain::Event(); }

}  // namespace velmora
