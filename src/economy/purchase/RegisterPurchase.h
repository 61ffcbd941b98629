#pragma once

namespace velmora {

// Buying diamonds, gift packs, the week card and the recharge events.
void RegisterPurchase();

}  // namespace velmora
