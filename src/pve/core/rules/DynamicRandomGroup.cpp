/*
 * Draws loot from weighted cells. The constructor copies them from a table row, and Random picks
 * one, uses up part of its stock and rolls its loot ids. A spent cell leaves the pool, and its
 * weight goes with it.
 */
#include "pve/core/rules/DynamicRandomGroup.h"

#include "pve/core/Rules.h"

namespace velmora::pve {

DynamicRandomGroup::DynamicRandomGroup(const DRDynamicrandomgroup& row) {
  for (const auto& cell : row.dynamicRandomCell) {
    const auto isSame = [&](const Cell& other) {
      return other.UnitType == cell.UnitType && other.UnitId == cell.UnitId;
    };
    // Of cells with the same type and id the first one counts.
    if (cell.UnitId == 0 || std::ranges::any_of(m_Cells, isSame)) continue;
    m_Cells.push_back({cell.UnitType, cell.UnitId, cell.UnitWeight, cell.UnitMaxNum, cell.RandMin, cell.RandMax});
  }
}

void DynamicRandomGroup::RemoveCell(LootGoodsType type, int id) {
  std::erase_if(m_Cells, [&](const Cell& cell) { return cell.UnitType == EnumValue(type) && cell.UnitId == id; });
}

std::vector<int> DynamicRandomGroup::Random(Pve& pve, LootGoodsType type) {
  int total = 0;
  for (const Cell& cell : m_Cells) total += cell.UnitWeight;
  // An empty pool draws too.
  int roll = pve.Random(1, std::max(0, total));
  // With weights 3 and 5, a roll of 4 becomes 1, then -4, so the second cell is drawn.
  const auto cell = std::ranges::find_if(m_Cells, [&](const Cell& each) { return (roll -= each.UnitWeight) <= 0; });
  if (cell == m_Cells.end()) return {};

  // A copy, because the cell may be erased before its loot is rolled.
  const Cell drawn = *cell;
  const int used = pve.Random(drawn.RandMin, std::max(drawn.RandMin, drawn.RandMax));
  if (drawn.UnitMaxNum != kUnlimited && (cell->UnitMaxNum -= used) < 1) m_Cells.erase(cell);
  return pve.RollLootIds(drawn.UnitType, drawn.UnitId, type);
}

}  // namespace velmora::pve
