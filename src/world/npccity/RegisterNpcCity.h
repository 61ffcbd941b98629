#pragma once

namespace velmora {

// NPC cities: their details, hall, investment, goods, exchange and trade routes.
void RegisterNpcCity();

}  // namespace velmora
