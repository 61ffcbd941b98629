// An area update as the server pushes it while the sea is watched: cities with their alliances' flags, as many fleets
// under way, and ten monsters and ten resources for every three cities.
#pragma once

#include "messages/Area.h"

namespace velmora {

inline Msg::NsAoiInfo AreaUpdate(int cities) {
  constexpr int64_t kNow = 638'000'000'000'000'000;
  const auto cellId = [](int i) { return (int64_t{200 + i % 60} * 10000 + 300 + i / 60) * 1'000'000 + 2; };
  Msg::NsAoiInfo area({.AreaId = {1, 2, 3, 4, 5, 6, 7, 8, 9}, .AreaVersion = {11, 12, 13, 14, 15, 16, 17, 18, 19}});
  const Msg::PbLeagueIcon flag({.BackGround = 2, .BackColors = {1, 2, 3}, .Icons = {4, 5, 6}});
  const Msg::PbVector2 cell({.X = 210, .Y = 320});
  for (int i = 0; i < cities; ++i) {
    area.Citys.push_back(Msg::PbAoiCity({.AoiId = cellId(i),
                                         .CityLevel = 12,
                                         .CityName = "Port Meridian",
                                         .OwnerId = 42'000'103 + i,
                                         .LeagueName = "The Eastern Trading Company",
                                         .LeagueIcon = flag}));
    area.Armys.push_back(Msg::PbAoiArmyObj(
        {.MarchArmyId = 7'000'101 + i, .SrcPos = cell, .DesPos = cell, .PassRate = 0.3f, .EndTime = kNow}));
  }
  for (int i = 0; i < cities * 10 / 3; ++i) {
    area.Monsters.push_back(Msg::PbAoiMonster({.AoiId = cellId(100 + i), .TableId = 1001}));
    area.Resources.push_back(Msg::PbAoiResource({.AoiId = cellId(400 + i), .TableId = 301}));
  }
  return area;
}

}  // namespace velmora
