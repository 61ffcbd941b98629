#pragma once

#include "base/Enum.h"
#include "base/Ref.h"

namespace velmora {

struct DRKingcity;

// A king city is a square of cells inside two square rings.
class KingCityUtil {
 public:
  VELMORA_NESTED_ENUM(EKingCityZone, KC_City, KC_Forbidden, KC_Mysterious, KC_Out);

  // Whether (x, y) is at most `spreading` cells from (cx, cy) along both axes.
  static bool CheckInCityArea(int x, int y, int spreading, int cx, int cy);

  // Where cities overlap, the first in the table decides. `city` is empty for KC_Out.
  static EKingCityZone GetZoneGridType(int x, int y, Ptr<const DRKingcity>& city);
  static bool CanSpawnResource(int x, int y);
};

}  // namespace velmora
