#pragma once

namespace velmora {

// The daily centre, daily missions, the tour and signing in.
void RegisterDaily();
// Shows the tour's gift of the day's city as it is given. Once the game layer's buses run.
void StartDaily();

}  // namespace velmora
