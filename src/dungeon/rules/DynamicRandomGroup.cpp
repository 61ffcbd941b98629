/*
 * Keeps a pool of weighted cells, draws one in proportion to its weight, uses up part of its
 * amount and rolls the loot that it points to. Lookups go by the key made of type and id, and
 * AddCell refuses a second cell with the same key. Draws lower the amount through AddCellMaxNum,
 * which removes a cell that runs out. Loading replaces the cells and then mends them, which keeps
 * the weights within what Random can add up in an int.
 */
#include "dungeon/rules/DynamicRandomGroup.h"

#include <limits>

#include "dungeon/Rules.h"

namespace velmora::pve {

DynamicRandomGroup::DynamicRandomGroup(const DRDynamicrandomgroup& row)
    : m_key(row.RandomGroupKey), m_instanceId(row.InstanceId) {
  for (const auto& cell : row.dynamicRandomCell) {
    if (cell.UnitId != 0)
      AddCell({cell.UnitType, cell.UnitId, cell.UnitWeight, cell.UnitMaxNum, cell.RandMin, cell.RandMax});
  }
}

std::string DynamicRandomGroup::CellKey(int unitType, int unitId) { return Format("{0}_{1}", unitType, unitId); }

DynamicRandomGroup::DynamicRandomCell* DynamicRandomGroup::Find(const std::string& key) {
  const auto found = std::ranges::find_if(
      m_Cells, [&](const DynamicRandomCell& cell) { return CellKey(cell.UnitType, cell.UnitId) == key; });
  return found == m_Cells.end() ? nullptr : &*found;
}

void DynamicRandomGroup::AddCell(const DynamicRandomCell& cell) {
  if (!Find(CellKey(cell.UnitType, cell.UnitId))) m_Cells.push_back(cell);
}

void DynamicRandomGroup::RemoveCell(const std::string& key) {
  std::erase_if(m_Cells, [&](const DynamicRandomCell& cell) { return CellKey(cell.UnitType, cell.UnitId) == key; });
}

// Widened before the sign is turned, because the lowest int has no positive counterpart within an
// int.
void DynamicRandomGroup::ReduceCellMaxNum(const std::string& key, int count) { AddCellMaxNum(key, -int64_t{count}); }

void DynamicRandomGroup::AddCellMaxNum(const std::string& key, int64_t count) {
  DynamicRandomCell* cell = Find(key);
  if (!cell || cell->UnitMaxNum == kUnlimited) return;
  const int64_t left = cell->UnitMaxNum + count;
  // With 3 left, using up 2 keeps the cell at 1, while using up 3 or more removes it.
  if (left < 1) {
    RemoveCell(key);
  } else {
    cell->UnitMaxNum = static_cast<int>(std::min<int64_t>(left, std::numeric_limits<int>::max()));
  }
}

int DynamicRandomGroup::KeepWithinRows() {
  int clamped = 0;
  for (DynamicRandomCell& cell : m_Cells) {
    for (int* figure : {&cell.UnitWeight, &cell.RandMin, &cell.RandMax}) {
      if (*figure >= 0 && *figure <= kMostCellFigure) continue;
      *figure = std::clamp(*figure, 0, kMostCellFigure);
      ++clamped;
    }
    // A limited cell with nothing left is removed once it is drawn; so is one with less than nothing.
    if (cell.UnitMaxNum < 1 && cell.UnitMaxNum != kUnlimited) {
      cell.UnitMaxNum = 1;
      ++clamped;
    }
  }
  // Only a pool of thousands of cells can weigh more than a draw can roll. The cells past that are left out.
  int64_t total = 0;
  // Adds up the weights in order and stops at the first cell that passes the limit. That cell and
  // all after it go, even light ones, so the order of the cells decides which survive.
  const auto past = std::ranges::find_if(
      m_Cells, [&](const DynamicRandomCell& cell) { return (total += cell.UnitWeight) > kMostTotalWeight; });
  // Counted before the erase, which invalidates the iterator.
  const auto cut = m_Cells.end() - past;
  m_Cells.erase(past, m_Cells.end());
  return clamped + static_cast<int>(cut);
}

void DynamicRandomGroup::Fields(Archive& archive) {
  OrderedMap<std::string, DynamicRandomCell> m_dic;
  for (const DynamicRandomCell& cell : m_Cells) m_dic[CellKey(cell.UnitType, cell.UnitId)] = cell;
  PVE_VISIT(archive, m_key, m_instanceId, m_dic);
  // Writing ends here, so the list form below is only ever read.
  if (!archive.Reading()) return;
  m_Cells.clear();
  for (const auto& [key, cell] : m_dic) m_Cells.push_back(cell);
  // Older files kept the cells as a list.
  PVE_VISIT(archive, m_Cells);
  archive.CountSpoiled(KeepWithinRows());
}

std::vector<int> DynamicRandomGroup::Random(Pve& pve, LootGoodsType type) {
  int total = 0;
  for (const DynamicRandomCell& cell : m_Cells) total += cell.UnitWeight;
  // An empty pool draws too.
  int roll = pve.Random(1, std::max(0, total));
  // With weights 2, 3 and 5, a roll of 4 drops to 2 at the first cell and to -1 at the second,
  // which is drawn. A cell of weight 0 does not lower the roll, so it is passed over while the
  // roll is above 0.
  const auto cell =
      std::ranges::find_if(m_Cells, [&](const DynamicRandomCell& each) { return (roll -= each.UnitWeight) <= 0; });
  if (cell == m_Cells.end()) return {};

  // A copy, because the reduction below may erase the cell and leave the iterator dangling.
  const DynamicRandomCell drawn = *cell;
  // A RandMax below RandMin is lifted to it, so the bounds are never passed in reverse.
  const int used = pve.Random(drawn.RandMin, std::max(drawn.RandMin, drawn.RandMax));
  ReduceCellMaxNum(CellKey(drawn.UnitType, drawn.UnitId), used);
  return pve.RollLootIds(drawn.UnitType, drawn.UnitId, type);
}

}  // namespace velmora::pve
