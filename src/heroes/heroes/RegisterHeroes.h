#pragma once

namespace velmora {

// The hero list, a hero's details, training, star-up and the hero reveal.
void RegisterHeroes();

}  // namespace velmora
