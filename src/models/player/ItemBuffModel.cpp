/*
 * Holds the item buffs in effect, one per item type: InitData replaces the whole set, after which
 * server messages store or erase single entries and then announce the change through
 * RARefreshItemBuff.
 */
#include "models/player/ItemBuffModel.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "messages/Item.h"
#include "models/RequestLayer.h"

namespace velmora {

void ItemBuffModel::InitData(const std::vector<Msg::PbItemBuff>& itemBuffs) {
  EffectiveItemBuff.clear();
  for (const Msg::PbItemBuff& buff : itemBuffs) Store(buff);
}

Ptr<const ItemBuffModel::BuffItem> ItemBuffModel::GetBuff(Msg::EItemType type) const {
  return FindValue(EffectiveItemBuff, type);
}

void ItemBuffModel::On(const Msg::NsEnableItemBuff& message) {
  if (!HasRecord(message, message.ItemBuff)) return;
  Store(*message.ItemBuff);
  RARefreshItemBuff::Fire({.ItemType = message.ItemBuff->ItemType, .IsEnable = true});
}

void ItemBuffModel::On(const Msg::NsDisableItemBuff& message) {
  // The event below goes out even when no buff of this type was held.
  EffectiveItemBuff.erase(message.ItemType);
  RARefreshItemBuff::Fire({.ItemType = message.ItemType, .IsEnable = false});
}

void ItemBuffModel::Store(const Msg::PbItemBuff& buff) {
  // The type is the key, so a new buff replaces the earlier one of its type, whatever its item id.
  EffectiveItemBuff[buff.ItemType] = {buff.ItemId, buff.ItemType, buff.EffectiveDuration, buff.ActivationTime};
}

void ItemBuffModel::NcQuickBuyAndUseBuff(int32_t quickItemId, int32_t num) {
  SendRequest(Msg::NcQuickBuyAndUseBuff({.QuickItemId = quickItemId, .Num = num}));
}

}  // namespace velmora
