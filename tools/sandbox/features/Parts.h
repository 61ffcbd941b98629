#pragma once

#include <map>
#include <vector>

#include "messages/Admiral.h"
#include "sandbox/Archive.h"

namespace velmora {
struct DRPartsown;
}

namespace velmora::sandbox {

class Player;

struct Workshop {
  // Every account's strengthening luck starts from the same seed, so that a journey knows what its first steps meet.
  static constexpr int32_t kFirstLuck = 24;

  int64_t LastId = 0;
  std::vector<Msg::PbPart> Fitted;
  std::vector<Msg::PbPart> Spare;
  // The seed of the next strengthening step's draw; each draw leaves the next one's.
  int32_t Luck = kFirstLuck;
  // What the fitted parts add to the account's attributes, by attribute, as it stood when they were last counted.
  std::map<int32_t, int32_t> Granted;
  VELMORA_SAVED(LastId, Fitted, Spare, Luck, Granted)
};

Workshop& WorkshopOf(Player& player);
// Made from the material at this position, from 1: the better the material, the more stars and extra attributes.
Msg::PbPart MakePart(Player& player, const DRPartsown& row, int materialPosition, int level = 0);

}  // namespace velmora::sandbox
