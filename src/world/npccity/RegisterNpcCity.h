#pragma once

namespace velmora {

// NPC cities: their details, hall, investment, prices and trade routes.
void RegisterNpcCity();

}  // namespace velmora
