#pragma once

#include "base/Enum.h"

namespace velmora {

// The resources in the order of the tables' cost lists. Currency ids are numbered differently.
VELMORA_ENUM(EResourceType, RtInvalid, RtFish, RtWood, RtStone, RtIron);

}  // namespace velmora
