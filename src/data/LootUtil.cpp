#include "data/LootUtil.h"

#include "base/AppStatic.h"
#include "base/DateTime.h"
#include "data/LogManager.h"
#include "data/TableMgr.h"
#include "data/rows/DREntity.h"
#include "data/rows/LootRows.h"

namespace velmora {
namespace {

// Deep enough for a row that rolls itself again by chance, and far too shallow to hurt the stack.
constexpr int kMaxDepth = 64;

// One reward being expanded.
class Expansion {
 public:
  explicit Expansion(Random& random) : m_Random(random) {}

  void Expand(LootGoodsType type, int id, int depth) {
    if (depth == kMaxDepth) {
      // The whole expansion ends here: a row that names itself twice would otherwise still take 2^64 steps.
      LogManager::GetLogger("LootUtil")
          .ErrorFormat("{0} {1} is nested too deeply; do loot rows form a cycle?", type, id);
      m_Abandoned = true;
    } else if (type == LootGoodsType::LootFix) {
      ExpandFixed(id, depth);
    } else {
      ExpandWeighted(id, depth);
    }
  }

  static bool IsLootRow(LootGoodsType type) {
    return type == LootGoodsType::LootFix || type == LootGoodsType::LootWeight;
  }

  std::vector<LootResult> Results;

 private:
  void ExpandFixed(int id, int depth) {
    const auto row = TableMgr::FindDataRow<DRLootfix>(id);
    if (!row) return;
    for (const auto& entry : row->lootfix) {
      if (m_Abandoned) return;
      // Empty entries draw too.
      if (m_Random.Next(0, LootUtil::Rate) < entry.Rand) Drop(entry, depth);
    }
  }

  void ExpandWeighted(int id, int depth) {
    const auto row = TableMgr::FindDataRow<DRLootweight>(id);
    if (!row) return;
    int total = 0;
    for (const auto& entry : row->lootweight) total += entry.Weight;

    const int draw = m_Random.Next(0, total);
    int sum = 0;
    for (const auto& entry : row->lootweight) {
      sum += entry.Weight;
      if (draw < sum) return Drop(entry, depth);
    }
  }

  void Drop(const auto& entry, int depth) {
    const auto type = static_cast<LootGoodsType>(entry.Type);
    if (IsLootRow(type)) return Expand(type, entry.Id, depth + 1);
    // The count is drawn even when Min equals Max.
    Results.push_back({.Id = entry.Id, .Type = entry.Type, .Num = m_Random.Next(entry.Min, entry.Max)});
  }

  Random& m_Random;
  bool m_Abandoned = false;
};

bool PassesTableFilter(const LootResult& result, const std::vector<int>& tableIds) {
  switch (result.GoodsType()) {
    case LootGoodsType::Entity: {
      const auto entity = TableMgr::GetDataRow<DREntity>(result.Id);
      return entity && std::ranges::find(tableIds, entity->SubType) != tableIds.end();
    }
    case LootGoodsType::Condition:
    case LootGoodsType::Behavior:
    case LootGoodsType::Trait:
    case LootGoodsType::Atrribute: return true;
    default: return false;
  }
}

// The low half of the clock's ticks, to the millisecond, so that the rolls do not hang on how many times the clock was
// read before in that moment.
int32_t ClockSeed() {
  return static_cast<int32_t>(Clock::UtcNow().Ticks() / kTicksPerMillisecond * kTicksPerMillisecond);
}

struct SharedLoot {
  LootUtil Util{ClockSeed()};
};

}  // namespace

std::vector<LootResult> LootUtil::GetLootGoodList(LootType type, int id) {
  if (!Expansion::IsLootRow(type.Value)) return {{.Id = id, .Type = EnumValue(type.Value), .Num = 1}};
  Expansion expansion(m_Random);
  expansion.Expand(type.Value, id, 0);
  return std::move(expansion.Results);
}

std::vector<LootResult> LootUtil::GetFilterLootList(std::span<const LootResult> list, LootType filterType,
                                                    const std::vector<int>& tableIds) {
  std::vector<LootResult> kept;
  for (const LootResult& result : list) {
    if (result.GoodsType() != filterType.Value) continue;
    if (tableIds.empty() || PassesTableFilter(result, tableIds)) kept.push_back(result);
  }
  return kept;
}

std::vector<LootResult> LootUtil::GetFilterLootList(LootType type, int id, LootType filterType,
                                                    const std::vector<int>& tableIds) {
  return GetFilterLootList(GetLootGoodList(type, id), filterType, tableIds);
}

LootUtil& LootUtil::Instance() { return AppStatic<SharedLoot>().Util; }
void LootUtil::Init() { Instance().Init(ClockSeed()); }

std::vector<LootResult> LootUtil::GetLootGoodListStatic(LootType type, int id) {
  return Instance().GetLootGoodList(type, id);
}

std::vector<LootResult> LootUtil::GetFilterLootListStatic(LootType type, int id, LootType filterType,
                                                          const std::vector<int>& tableIds) {
  return Instance().GetFilterLootList(type, id, filterType, tableIds);
}

}  // namespace velmora
