#pragma once

namespace velmora {

// The hero list, a hero's details, training, star-up and the hero reveal.
void RegisterHeroes();
// Shows the heroes that the server shows the player. Once the game layer's buses run.
void StartHeroes();

}  // namespace velmora
