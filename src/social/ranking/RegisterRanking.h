#pragma once

namespace velmora {

// The rankings.
void RegisterRanking();
// Shows a ranking in its form as it arrives. Once the game layer's buses run.
void StartRanking();

}  // namespace velmora
