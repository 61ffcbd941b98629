#pragma once

namespace velmora {

// A port's exchange: the trade and its goods.
void RegisterExchange();

}  // namespace velmora
