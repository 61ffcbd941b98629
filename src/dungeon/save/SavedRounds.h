#pragma once

#include "dungeon/save/Archive.h"

namespace velmora::pve {

// The deepest dungeon has a thousand rows, which some tens of thousands of rounds play through. A round read back
// beyond this comes from a spoiled file; counted on from near the last int, it would soon run past it.
constexpr int kMostRounds = 1 << 24;

// The run's round, or a count of rounds, read back: one beyond any run is brought within it.
inline void KeepRounds(Archive& archive, int& rounds) { archive.KeepWithin(rounds, 0, kMostRounds); }

// The round in which something last happened, read back: one beyond any run is taken as long past.
inline void KeepPastRound(Archive& archive, int& round) {
  if (!archive.Reading() || (round >= 0 && round <= kMostRounds)) return;
  round = 0;
  archive.CountSpoiled();
}

}  // namespace velmora::pve
