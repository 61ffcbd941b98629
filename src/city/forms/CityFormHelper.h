#pragma once

#include <cstdint>
#include <string>

#include "messages/Forward.h"

namespace velmora {

// What the forms of the city's buildings have in common.
struct CityFormHelper {
  // "01:02:03", or "2D 01:02:03" from a day on.
  static std::string Duration(int seconds);

  static int64_t Stock(Msg::EMoneyType type);
  // How much of a resource the warehouse keeps safe from raiders.
  static int ProtectedAmount(Msg::EMoneyType type);
  // What it costs to buy the part of `need` that is not in stock.
  static int64_t DiamondsForShortage(Msg::EMoneyType type, int64_t need);
  // What it costs to skip a wait. Every minute that has begun counts.
  static int64_t DiamondsForTime(float seconds);

  // 1 for a building that the city has no record of.
  static int BuildingLevel(Msg::EBuildingType type);
};

}  // namespace velmora
