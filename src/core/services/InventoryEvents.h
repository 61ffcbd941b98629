/*
 * Two events that add no data of their own to GameEventArgs.
 */
#pragma once

#include "core/framework/GameEventArgs.h"

namespace velmora {

struct InventoryUpdateEvent : GameEventArgs<InventoryUpdateEvent> {};
struct WalletUpdateEvent : GameEventArgs<WalletUpdateEvent> {};

}  // namespace velmora
