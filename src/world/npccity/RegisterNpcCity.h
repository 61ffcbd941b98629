#pragma once

namespace velmora {

// NPC cities: their details, hall, investment, prices and trade routes.
void RegisterNpcCity();
// Opens a city's hall when its building is tapped, and shows a trade as it is done. Once the game layer's buses run.
void StartNpcCity();

}  // namespace velmora
