#pragma once

#include <span>
#include <vector>

#include "base/Random.h"
#include "data/LootResult.h"

namespace velmora {

// A goods type, as the enumerator or as the number from a table or a message.
struct LootType {
  LootType(LootGoodsType type) : Value(type) {}
  LootType(int type) : Value(static_cast<LootGoodsType>(type)) {}

  LootGoodsType Value;
};

// Expands rewards into goods. The server repeats a dungeon run's rolls from its seed, so the number and the order of
// the draws are part of the protocol.
class LootUtil {
 public:
  // Chances are out of this.
  static constexpr int Rate = 10000;

  explicit LootUtil(int seed = 0) : m_Random(seed) {}
  void Init(int seed) { m_Random = Random(seed); }
  // Seeds the shared one from the clock again.
  static void Init();

  // An unknown loot row yields nothing. Throws when an entry drops whose Min is above its Max.
  std::vector<LootResult> GetLootGoodList(LootType type, int id);

  // The results of one type. With `tableIds`, entities must have one of them as their SubType, and of the other types
  // only conditions, behaviours, traits and attributes remain.
  static std::vector<LootResult> GetFilterLootList(std::span<const LootResult> list, LootType filterType,
                                                   const std::vector<int>& tableIds = {});
  std::vector<LootResult> GetFilterLootList(LootType type, int id, LootType filterType,
                                            const std::vector<int>& tableIds = {});

  // For previews. It is seeded from the clock, so what it shows of a random reward is only an example.
  static LootUtil& Instance();
  static std::vector<LootResult> GetLootGoodListStatic(LootType type, int id);
  static std::vector<LootResult> GetFilterLootListStatic(LootType type, int id, LootType filterType,
                                                         const std::vector<int>& tableIds = {});
  static std::vector<LootResult> GetFilterLootListStatic(std::span<const LootResult> list, LootType filterType,
                                                         const std::vector<int>& tableIds = {}) {
    return GetFilterLootList(list, filterType, tableIds);
  }

 private:
  Random m_Random;
};

}  // namespace velmora
