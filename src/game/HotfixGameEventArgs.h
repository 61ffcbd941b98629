#pragma once

#include "core/framework/GameEventArgs.h"

namespace velmora {

EventPool& HotfixEventBus();

// The base of the events of `HotfixMain::Event()`. They are declared, fired and handled like the core's.
template <class E>
using HotfixGameEventArgs = BusEvent<E, HotfixEventBus>;

}  // namespace velmora
