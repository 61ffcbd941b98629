/*
 * Looks the bus up anew on each call, and throws while there is none.
 */
#include "core/framework/EventComponent.h"

#include "core/framework/GameCore.h"

namespace velmora {

EventPool& CoreEventBus() { return GameCore::Event(); }

}  // namespace velmora
