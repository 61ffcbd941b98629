/*
 * Sorts map cells into square zones around the king cities and tells from the zone whether
 * resources may appear.
 */
#include "data/KingCityUtil.h"

#include <cstdlib>

#include "data/TableMgr.h"
#include "data/rows/DRKingcity.h"

namespace velmora {

bool KingCityUtil::CheckInCityArea(int x, int y, int spreading, int cx, int cy) {
  // Widened to 64 bits so that the difference of two far coordinates cannot overflow.
  return std::abs(int64_t{x} - cx) <= spreading && std::abs(int64_t{y} - cy) <= spreading;
}

KingCityUtil::EKingCityZone KingCityUtil::GetZoneGridType(int x, int y, Ptr<const DRKingcity>& city) {
  for (const DRKingcity& row : TableMgr::Rows<DRKingcity>()) {
    // A size counts the centre cell: size 3 reaches 2 cells each way, a square of 5 by 5.
    const auto within = [&](int size) { return CheckInCityArea(x, y, size - 1, row.KingCityPoxx, row.KingCityPoxy); };
    city = &row;
    // Innermost first, since the larger squares contain the smaller ones.
    if (within(row.KingCitySize)) return EKingCityZone::KC_City;
    if (within(row.KingCitySize + row.PenaltyArea)) return EKingCityZone::KC_Forbidden;
    if (within(row.KingCitySize + row.PenaltyArea + row.SecretArea)) return EKingCityZone::KC_Mysterious;
  }
  city = nullptr;
  return EKingCityZone::KC_Out;
}

bool KingCityUtil::CanSpawnResource(int x, int y) {
  Ptr<const DRKingcity> city;
  const EKingCityZone zone = GetZoneGridType(x, y, city);
  return zone == EKingCityZone::KC_Mysterious || zone == EKingCityZone::KC_Out;
}

}  // namespace velmora
