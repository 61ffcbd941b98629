#pragma once

namespace velmora {

// A building's details: what it is, what it holds and what it makes.
void RegisterCityInfo();

}  // namespace velmora
