/*
 * Works out a collecting fleet's haul and the cell's remainder, taking the load to grow evenly
 * over the collection time, and colours an action cost by the player's power.
 */
#include "world/popup/CellFigures.h"

#include <algorithm>

#include "base/Numeric.h"
#include "core/services/localization/Localize.h"
#include "models/ModelManager.h"
#include "models/player/UserActionPower.h"
#include "world/popup/GridPopupParameters.h"

namespace velmora {

int CollectedAmount(const GridDetailCollecterParam& cell, float secondsLeft, float totalSeconds) {
  if (totalSeconds <= 0) return 0;
  // Neither the hold nor the cell can be exceeded. With weight 500, 300 on the cell and 30 of 120
  // seconds left, load is 300, share 0.75 and the result 225.
  const int load = std::min(cell.m_ArmyWeight, cell.m_Last);
  const float share = std::max(0.0f, 1 - secondsLeft / totalSeconds);
  return std::min(load, ToInt(share * static_cast<float>(load)));
}

int AmountLeft(const GridDetailCollecterParam& cell, int64_t nowTicks) {
  const float left = SecondsBetween(nowTicks, cell.m_Army.EndTime);
  if (left <= 0) return cell.m_Last;
  return cell.m_Last - CollectedAmount(cell, left, SecondsBetween(cell.m_Army.StartTime, cell.m_Army.EndTime));
}

// The difference is taken in 128 bits: two ticks from the server may lie further apart than 64 bits reach.
float SecondsBetween(int64_t fromTicks, int64_t toTicks) {
  constexpr float kTicksInSecond = 1e7f;
  return static_cast<float>(static_cast<__int128>(toTicks) - fromTicks) / kTicksInSecond;
}

Markup ActionCostText(int cost, std::string_view normalColor) {
  const int power = ModelManager::Get<UserActionPower>().ActionPowerValue;
  // Power equal to the cost is enough and keeps the normal colour.
  return Localize("FightSet59", std::string(power < cost ? "#B52B2E" : normalColor), cost, power);
}

}  // namespace velmora
