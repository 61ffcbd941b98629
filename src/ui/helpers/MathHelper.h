#pragma once

#include "data/PlayerAttributes.h"
#include "engine/scene/Math.h"
#include "messages/Common.h"

namespace velmora {

class MathHelper {
 public:
  // What that much of an attribute adds to the battle power; 0 for an attribute without a row.
  static float CaclBattlePower(EPlayerAttr attribute, int64_t amount);

  static Msg::PbVector2 ToPbVector(int x, int y) { return Msg::PbVector2({.X = x, .Y = y}); }
  static Vector2Int ToVector2Int(const Msg::PbVector2& position) { return {position.X, position.Y}; }
};

}  // namespace velmora
