#pragma once

namespace velmora {

// The rankings.
void RegisterRanking();

}  // namespace velmora
