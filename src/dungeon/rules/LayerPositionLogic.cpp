/*
 * Lays out one layer of the board: entities get their cells first, then the items to drop are
 * handed to the monsters among them. In both passes the setups with a fixed wish go first, and
 * whatever finds no room is left out silently. Choices are drawn from the run, so the order of the
 * setups and of the candidates is part of the result.
 */
#include "dungeon/rules/LayerPositionLogic.h"

#include "dungeon/Rules.h"

namespace velmora::pve::LayerPositionLogic {
namespace {

constexpr int kRows = PveData::RowToGenerateEntity;
constexpr int kCells = kRows * EntityPosition::kColumns;

int IndexOf(const EntitySetupParam& setup) { return setup.entityPosition ? setup.entityPosition->GetIndex() : 0; }

// An index outside the board counts as no wish, and the entity is then placed by a draw.
bool HasFixedCell(const EntitySetupParam& setup) { return IndexOf(setup) >= 1 && IndexOf(setup) <= kCells; }

// For a drop the index is not a cell but the table id of the monster that must carry it, so it has
// no upper bound.
bool HasFixedCarrier(const EntitySetupParam& drop) { return IndexOf(drop) != 0; }

bool IsBoss(const EntitySetupParam& setup) { return EntityHelper::GetMonsterType(setup.tableId) == MonsterType::Boss; }

// Sorts downwards by the pair, so a choosy setup of priority 1 comes before a free one of priority
// 9; equal ones keep their order in the list.
void SortByTurn(std::vector<EntitySetupParam>& list, bool (*isChoosy)(const EntitySetupParam&)) {
  std::ranges::stable_sort(list, std::greater(),
                           [&](const auto& each) { return std::pair(isChoosy(each), each.priority); });
}

class Board {
 public:
  std::vector<EntityPosition> FreeAnchors(bool boss) const {
    std::vector<EntityPosition> anchors;
    for (int index = 1; index <= kCells; ++index) {
      if (IsPositionCanUse(EntityPosition::FromIndex(index), boss)) anchors.push_back(EntityPosition::FromIndex(index));
    }
    return anchors;
  }

  bool IsPositionCanUse(EntityPosition anchor, bool boss) const {
    return std::ranges::all_of(EntityHelper::GetFootprint(anchor, boss), [&](EntityPosition cell) {
      // The bounds are tested first, so that a cell beyond the edge is never looked up in m_Taken.
      return cell.row <= kRows && cell.column < EntityPosition::kColumns && !m_Taken[cell.GetIndex()];
    });
  }

  void Occupy(EntityPosition anchor, bool boss) {
    for (const EntityPosition cell : EntityHelper::GetFootprint(anchor, boss)) m_Taken[cell.GetIndex()] = true;
  }

 private:
  // Indices start at 1, so there is one bit more than there are cells and bit 0 stays unused.
  std::bitset<kCells + 1> m_Taken;
};

std::vector<Placed> PlaceEntities(Pve& pve, std::vector<EntitySetupParam> entities) {
  SortByTurn(entities, HasFixedCell);
  Board board;
  std::vector<Placed> layer;
  for (EntitySetupParam& setup : entities) {
    if (!TableMgr::GetDataRow<DREntity>(setup.tableId)) {
      PveLog::Error("实体表中未找到ID= {0} 的实体。", setup.tableId);
      // It would cover no cell, so any cell would take it: one that goes anywhere still costs its draw.
      if (!HasFixedCell(setup)) pve.Random(0, kCells - 1);
      continue;
    }
    const bool boss = IsBoss(setup);
    if (!HasFixedCell(setup)) {
      const std::vector<EntityPosition> anchors = board.FreeAnchors(boss);
      if (anchors.empty()) continue;
      setup.entityPosition = pve.Pick(anchors);
    } else if (!board.IsPositionCanUse(*setup.entityPosition, boss)) {
      continue;
    }
    board.Occupy(*setup.entityPosition, boss);
    layer.push_back({std::move(setup), {}});
  }
  // Puts the layer in board order, so that the carriers offered for a drop do not depend on the
  // order of placing.
  std::ranges::sort(layer, {}, [](const Placed& placed) { return IndexOf(placed.setup); });
  return layer;
}

// A monster carries one item for each cell that it covers.
bool IsMonsterCanDropItem(const Placed& placed) {
  if (EntityHelper::GetEntityType(placed.setup.tableId) != EntityType::Monster) return false;
  return placed.dropItems.size() < EntityHelper::GetFootprint({}, IsBoss(placed.setup)).size();
}

}  // namespace

std::vector<Placed> Place(Pve& pve, std::vector<EntitySetupParam> entities, std::vector<EntitySetupParam> dropItems) {
  std::vector<Placed> layer = PlaceEntities(pve, std::move(entities));
  SortByTurn(dropItems, HasFixedCarrier);
  for (const EntitySetupParam& drop : dropItems) {
    // The pointers stay valid because `layer` no longer grows or moves while drops are handed out.
    std::vector<Placed*> carriers;
    for (Placed& placed : layer) {
      const bool suits = !HasFixedCarrier(drop) || placed.setup.tableId == IndexOf(drop);
      if (suits && IsMonsterCanDropItem(placed)) carriers.push_back(&placed);
    }
    // A drop without a possible carrier is lost and costs no draw.
    if (!carriers.empty()) pve.Pick(carriers)->dropItems.push_back(drop.tableId);
  }
  return layer;
}

}  // namespace velmora::pve::LayerPositionLogic
