#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "data/LootUtil.h"
#include "dungeon/save/Archive.h"

namespace velmora {
struct DRDynamicrandomgroup;
}

namespace velmora::pve {

// A weighted pool that a whole run draws from, and that shrinks as it does.
class DynamicRandomGroup {
 public:
  // What may be drawn, and how often.
  struct DynamicRandomCell {
    int UnitType = 0;
    int UnitId = 0;
    int UnitWeight = 0;
    // How much may still be drawn. A draw uses up between RandMin and RandMax of it.
    int UnitMaxNum = 0;
    int RandMin = 0;
    int RandMax = 0;
    PVE_FIELDS(UnitType, UnitId, UnitWeight, UnitMaxNum, RandMin, RandMax);
  };

  DynamicRandomGroup() = default;
  explicit DynamicRandomGroup(const DRDynamicrandomgroup& row);

  const std::string& GetKey() const { return m_key; }
  void SetKey(std::string key) { m_key = std::move(key); }
  int GetInstanceId() const { return m_instanceId; }
  void SetInstanceId(int instanceId) { m_instanceId = instanceId; }

  // A cell is known by its type and id: "11_7". The first of a key stays.
  static std::string CellKey(int unitType, int unitId);
  void AddCell(const DynamicRandomCell& cell);
  void RemoveCell(const std::string& key);
  void RemoveCell(LootGoodsType type, int id) { RemoveCell(CellKey(EnumValue(type), id)); }
  // For a limited cell only. One that is used up is removed.
  void ReduceCellMaxNum(const std::string& key, int count);
  void AddCellMaxNum(const std::string& key, int64_t count);
  void Clear() { m_Cells.clear(); }
  // To draw from without changing this one.
  DynamicRandomGroup Copy() const { return *this; }

  // One draw: the ids of its goods of that type.
  std::vector<int> Random(Pve& pve, LootGoodsType type);

  // The cells are saved by their keys, in their order.
  void Fields(Archive& archive);

 private:
  static constexpr int kUnlimited = -1;
  // No row gives a weight or a draw's amount above a few dozen: a saved cell beyond this is spoiled. A draw rolls
  // up to the total weight, which must leave the roll's range within an int.
  static constexpr int kMostCellFigure = 1'000'000;
  static constexpr int64_t kMostTotalWeight = std::numeric_limits<int>::max() - 1;

  // Keeps a saved pool within what a row can give. How many figures and cells it mended.
  int KeepWithinRows();

  DynamicRandomCell* Find(const std::string& key);

  std::string m_key;
  int m_instanceId = 0;
  std::vector<DynamicRandomCell> m_Cells;
};

}  // namespace velmora::pve
