#include "dungeon/rules/DynamicRandomGroup.h"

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

void DynamicRandomGroup::ReduceCellMaxNum(const std::string& key, int count) {
  DynamicRandomCell* cell = Find(key);
  if (!cell || cell->UnitMaxNum == kUnlimited) return;
  if ((cell->UnitMaxNum -= count) < 1) RemoveCell(key);
}

void DynamicRandomGroup::AddCellMaxNum(const std::string& key, int count) {
  DynamicRandomCell* cell = Find(key);
  if (cell && cell->UnitMaxNum != kUnlimited) cell->UnitMaxNum += count;
}

void DynamicRandomGroup::Fields(Archive& archive) {
  OrderedMap<std::string, DynamicRandomCell> m_dic;
  for (const DynamicRandomCell& cell : m_Cells) m_dic[CellKey(cell.UnitType, cell.UnitId)] = cell;
  PVE_VISIT(archive, m_key, m_instanceId, m_dic);
  if (!archive.Reading()) return;
  m_Cells.clear();
  for (const auto& [key, cell] : m_dic) m_Cells.push_back(cell);
  // Older files kept the cells as a list.
  PVE_VISIT(archive, m_Cells);
}

std::vector<int> DynamicRandomGroup::Random(Pve& pve, LootGoodsType type) {
  int total = 0;
  for (const DynamicRandomCell& cell : m_Cells) total += cell.UnitWeight;
  // An empty pool draws too.
  int roll = pve.Random(1, std::max(0, total));
  const auto cell =
      std::ranges::find_if(m_Cells, [&](const DynamicRandomCell& each) { return (roll -= each.UnitWeight) <= 0; });
  if (cell == m_Cells.end()) return {};

  const DynamicRandomCell drawn = *cell;
  const int used = pve.Random(drawn.RandMin, std::max(drawn.RandMin, drawn.RandMax));
  ReduceCellMaxNum(CellKey(drawn.UnitType, drawn.UnitId), used);
  return pve.RollLootIds(drawn.UnitType, drawn.UnitId, type);
}

}  // namespace velmora::pve
