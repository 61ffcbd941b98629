/*
 * Declares the conversion of loot from its message form to LootResult.
 */
#pragma once

#include <vector>

#include "data/LootResult.h"
#include "messages/Forward.h"

namespace velmora {

std::vector<LootResult> ToLootResults(const std::vector<Msg::PbLootResult>& loot);

}  // namespace velmora
