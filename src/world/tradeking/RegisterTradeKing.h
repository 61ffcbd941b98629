#pragma once

namespace velmora {

// The trade king's event: its main screen, boss, fights and rules.
void RegisterTradeKing();

}  // namespace velmora
