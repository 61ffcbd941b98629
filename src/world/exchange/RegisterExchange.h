#pragma once

namespace velmora {

// A port's exchange: the trade and its goods.
void RegisterExchange();
// Opens a city's exchange when its building is tapped. Once the game layer's buses run.
void StartExchange();

}  // namespace velmora
