#pragma once

#include "base/Random.h"
#include "data/LootUtil.h"

namespace velmora::pve {

// The run's two seeded streams, one for loot and one for everything else. Every draw counts, even one whose outcome
// is certain: the server replays the run from the seed and the inputs.
class PveHelper {
 public:
  void Init(int seed) {
    m_LootUtil.Init(seed);
    m_Random = velmora::Random(seed);
  }

  // Both bounds are included.
  int Random(int min, int max) { return m_Random.Next(min, max + 1); }
  // True with a chance of `percent` in 100.
  bool CompareValue2RandomRate(int percent) { return percent >= Random(1, 100); }
  LootUtil& Loot() { return m_LootUtil; }

 private:
  velmora::Random m_Random{1};
  LootUtil m_LootUtil;
};

}  // namespace velmora::pve
