/*
 * Gives a soldier type its name and picture paths from one small table, and gives soldier ids
 * their display order from the Sort column of their table rows. It keeps no state.
 */
#include "models/city/SoldierHelper.h"

#include <limits>

#include "base/Containers.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "data/TableMgr.h"
#include "data/rows/DRSoldier.h"

namespace velmora {
namespace {

// What the player sees of one type: the key of its name, and two asset names that GetCardIconAsset
// turns into paths.
struct SoldierLook {
  const char* nameKey;
  const char* icon;
  const char* image;
};

// In the order of ESoldierType, which the icons' numbers do not follow.
constexpr SoldierLook kLooks[] = {{"shibing101", "Brracks_1", "Shibing_bingzhong_jianshi"},
                                  {"shibing201", "Brracks_4", "Shibing_bingzhong_huoqiangbing"},
                                  {"shibing301", "Brracks_2", "Shibing_bingzhong_zhidanbing"},
                                  {"shibing401", "Brracks_3", "Shibing_bingzhong_paoshou"}};

// Types count from 1 and the table from 0, so type 1 takes row 0 and type 4 row 3. The value is
// widened before the subtraction so that even the lowest 32-bit value cannot overflow. Callers
// test the result for null.
Ptr<const SoldierLook> LookOf(Msg::ESoldierType type) { return ElementAt(kLooks, int64_t{EnumValue(type)} - 1); }

}  // namespace

Markup SoldierHelper::GetSoldierName(Msg::ESoldierType type) {
  const auto look = LookOf(type);
  return look ? Localize(look->nameKey) : Markup();
}

std::string SoldierHelper::GetSoldierTypeIconPath(Msg::ESoldierType type) {
  const auto look = LookOf(type);
  return look ? AssetUtility::GetCardIconAsset(look->icon) : "";
}

std::string SoldierHelper::GetSoldierTypeImagePath(Msg::ESoldierType type) {
  const auto look = LookOf(type);
  return look ? AssetUtility::GetCardIconAsset(look->image) : "";
}

int SoldierHelper::SortKey(int tableId) {
  const auto row = TableMgr::GetDataRow<DRSoldier>(tableId);
  return row ? row->Sort : std::numeric_limits<int>::max();
}

// Gives -1, 0 or 1: Sort values 3 and 5 give 0 - 1 = -1. Comparing instead of subtracting rules
// out overflow.
int SoldierHelper::SoldierCompareByTableId(int a, int b) {
  const auto left = TableMgr::GetDataRow<DRSoldier>(a), right = TableMgr::GetDataRow<DRSoldier>(b);
  if (!left || !right) return 0;
  return (left->Sort > right->Sort) - (left->Sort < right->Sort);
}

}  // namespace velmora
