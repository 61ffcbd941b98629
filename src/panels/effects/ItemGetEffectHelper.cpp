/*
 * Fills a batch with flying icons. Each kind of gain gets its image and its kind of target here,
 * and becomes one entry at the end of ItemEffectList; AddLoot picks the kind from the goods' type.
 * Nothing moves until the caller hands the finished batch to ShowEffect.
 */
#include "panels/effects/ItemGetEffectHelper.h"

#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "data/TableMgr.h"
#include "data/rows/DRPartsown.h"
#include "data/rows/DRSlgcurrency.h"
#include "data/rows/DRSlgprop.h"
#include "messages/Player.h"

namespace velmora {
namespace {

using enum TargetPosType;

// Empty for a type that has no counter to fly to, which AddMoneyType reports as an error.
std::optional<TargetPosType> TargetOf(Msg::EMoneyType moneyType) {
  using enum Msg::EMoneyType;
  switch (moneyType) {
    case MtGold:
    case MtDiamond: return TargetPos_DiamondAndGold;
    case MtIron:
    case MtFish:
    case MtWood:
    case MtStone: return TargetPos_BaseResource;
    case MtLeagueCoin: return TargetPos_LeagueCoin;
    default: return std::nullopt;
  }
}

// For gains that are plain amounts: currency, experience and action power. Item type and name keep
// their defaults.
ItemEffectVO Value(TargetPosType target, std::string_view icon, int num, Vector2 source) {
  return {.m_TargetPosType = target,
          .m_EffectType = ItemEffectType::ET_ValueData,
          .m_EffectImagePath = AssetUtility::GetCardIconAsset(icon),
          .m_Num = num,
          .m_SrcScreenPos = source};
}

}  // namespace

Ptr<ItemEffectVO> ItemEffectParameters::AddMoneyType(Msg::EMoneyType moneyType, Vector2 srcScreenPos, int num) {
  // Both the row and the target are checked before anything is appended, so a failure leaves the
  // batch as it was.
  const auto currency = TableMgr::FindDataRow<DRSlgcurrency>(moneyType);
  if (!currency) {
    Log::Error("drCurrency == null MoneyType = {0}", moneyType);
    return nullptr;
  }
  const auto target = TargetOf(moneyType);
  if (!target) {
    Log::Error("ItemEffect don't support moneyType {0}", moneyType);
    return nullptr;
  }
  // Appending may move the vector's storage, which invalidates the pointers returned earlier. A
  // caller that wants another target has to set it before adding the next icon.
  return &ItemEffectList.emplace_back(Value(*target, currency->Icon, num, srcScreenPos));
}

Ptr<ItemEffectVO> ItemEffectParameters::AddExp(int exp, Vector2 srcScreenPos) {
  return &ItemEffectList.emplace_back(Value(TargetPos_Exp, "EXP_24", exp, srcScreenPos));
}

Ptr<ItemEffectVO> ItemEffectParameters::AddActionPower(int actionPower, Vector2 srcScreenPos) {
  // Action power flies to the same target as experience and differs only in its image.
  return &ItemEffectList.emplace_back(Value(TargetPos_Exp, "SlgBuildingView_15_Texture_4", actionPower, srcScreenPos));
}

Ptr<ItemEffectVO> ItemEffectParameters::AddItem(int itemId, int num, Vector2 srcScreenPos) {
  const auto item = TableMgr::FindDataRow<DRSlgprop>(itemId);
  // Unlike an unknown currency, an unknown item is skipped without a log entry.
  return item ? AddItem(*item, num, srcScreenPos) : nullptr;
}

Ptr<ItemEffectVO> ItemEffectParameters::AddItem(const DRSlgprop& itemConfig, int num, Vector2 srcScreenPos) {
  ItemEffectList.push_back({.m_TargetPosType = TargetPos_Items,
                            .m_EffectType = ItemEffectType::ET_PropItem,
                            .m_EffectImagePath = AssetUtility::GetSlgPropIconAsset(itemConfig.Texture),
                            .m_ItemType = static_cast<Msg::EItemType>(itemConfig.Type),
                            .m_Num = num,
                            .m_SrcScreenPos = srcScreenPos,
                            .m_Name = itemConfig.Name});
  return &ItemEffectList.back();
}

Ptr<ItemEffectVO> ItemEffectParameters::AddPart(const DRPartsown& part, Vector2 srcScreenPos) {
  // A part counts as one piece: AddLoot does not pass its number on, so a loot of 3 equal parts
  // gives a single icon with the number 1.
  ItemEffectList.push_back({.m_TargetPosType = TargetPos_Head,
                            .m_EffectType = ItemEffectType::ET_PropItem,
                            .m_EffectImagePath = AssetUtility::GetSlgPartsownIcon(part.Icon),
                            .m_Num = 1,
                            .m_SrcScreenPos = srcScreenPos});
  return &ItemEffectList.back();
}

Ptr<ItemEffectVO> ItemEffectParameters::AddLoot(LootGoodsType type, int id, int num, Vector2 srcScreenPos) {
  switch (type) {
    // For money, the id is the value of the currency type, not the id of an item.
    case LootGoodsType::Money: return AddMoneyType(static_cast<Msg::EMoneyType>(id), srcScreenPos, num);
    // The result is null just as for an unknown thing, so callers have to test it before changing
    // the entry.
    case LootGoodsType::Slghero: return nullptr;
    case LootGoodsType::Part: {
      const auto part = TableMgr::GetDataRow<DRPartsown>(id);
      return part ? AddPart(*part, srcScreenPos) : nullptr;
    }
    // Every other type is taken for an item, with its id looked up among the DRSlgprop rows.
    default: return AddItem(id, num, srcScreenPos);
  }
}

}  // namespace velmora
