#pragma once

#include <vector>

#include "messages/Admiral.h"
#include "sandbox/Archive.h"

namespace velmora {
struct DRPartsown;
}

namespace velmora::sandbox {

class Player;

struct Workshop {
  int64_t LastId = 0;
  std::vector<Msg::PbPart> Fitted;
  std::vector<Msg::PbPart> Spare;
  VELMORA_SAVED(LastId, Fitted, Spare)
};

Workshop& WorkshopOf(Player& player);
// Made from the material at this position, from 1: the better the material, the more stars and extra attributes.
Msg::PbPart MakePart(Player& player, const DRPartsown& row, int materialPosition, int level = 0);

}  // namespace velmora::sandbox
