/*
 * Copies loot entries from their message form into LootResult, one for one and in the same order,
 * so an empty list stays empty.
 */
#include "models/Loot.h"

#include "messages/Common.h"

namespace velmora {

std::vector<LootResult> ToLootResults(const std::vector<Msg::PbLootResult>& loot) {
  std::vector<LootResult> results;
  for (const auto& entry : loot)
    results.push_back({.Id = entry.Id, .Type = entry.Type, .Num = entry.Num, .New = entry.New});
  return results;
}

}  // namespace velmora
