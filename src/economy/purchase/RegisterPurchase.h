#pragma once

namespace velmora {

// Buying diamonds, gift packs, the week card and the recharge events.
void RegisterPurchase();
// Offers the account's settings when the store wants the player signed in. Once the game layer's buses run.
void StartPurchase();

}  // namespace velmora
