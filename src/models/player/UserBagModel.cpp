/*
 * Keeps the player's items by id and tells listeners when they change. InitData fills the bag from
 * a snapshot, item changes go through ApplyChange, and a composed item is added by AddSlgProp. The
 * replies to quick purchases and opened boxes leave the bag untouched and just fire events. The
 * static methods build a request and send it without changing the bag.
 */
#include "models/player/UserBagModel.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "data/TableMgr.h"
#include "data/rows/DRSlgprop.h"
#include "messages/Item.h"
#include "models/Loot.h"
#include "models/RequestLayer.h"

namespace velmora {
namespace {

// Values of PbSlgprop::OperateType.
constexpr int kAdd = 1;
constexpr int kSubtract = 2;

}  // namespace

void UserBagModel::InitData(const std::vector<Msg::PbSlgprop>& slgProps) {
  m_UserItems.clear();
  for (const Msg::PbSlgprop& item : slgProps) AddSlgProp(item.Id, item.Count, item.New);
  EAUserItemRefresh::Fire();
}

void UserBagModel::AddSlgProp(int id, int count, bool isNew) {
  // An id that is already held keeps its New flag and gains the count, so two entries of 3 and 4
  // for one id end as a single item of 7.
  m_UserItems.try_emplace(id, Item{.ID = id, .New = isNew}).first.value().Num += count;
}

void UserBagModel::ClearNewTag(const std::vector<int>& ids) {
  for (const int id : ids) {
    if (const auto item = FindValue(m_UserItems, id)) {
      item->New = false;
    } else {
      Log::Error("ClearNewTag Can find Item itemId = {0}", id);
    }
  }
}

void UserBagModel::NcComposeItem(int id, int num) const { SendRequest(Msg::NcComposeItem({.Id = id, .Num = num})); }

// An item that is not held counts as 0.
int64_t UserBagModel::GetItemNumById(int id) const { return ValueOr(m_UserItems, id).Num; }

Ptr<const UserBagModel::Item> UserBagModel::GetItemById(int id) const { return FindValue(m_UserItems, id); }

std::vector<UserBagModel::Item> UserBagModel::GetItemsByType(Msg::EItemType type) const {
  std::vector<Item> items;
  // The rows were found by the ids of held items, so at() finds each of them. The items are copied
  // and outlast a change of the bag.
  for (const auto row : GetItemByType({type})) items.push_back(m_UserItems.at(row->Id));
  return items;
}

std::vector<Ptr<const DRSlgprop>> UserBagModel::GetItemByType(const std::vector<Msg::EItemType>& types) const {
  std::vector<Ptr<const DRSlgprop>> rows;
  for (const auto& [id, item] : m_UserItems) {
    const auto row = TableMgr::GetDataRow<DRSlgprop>(id);
    // A held item without a table row has no known type and is left out.
    if (row && Contains(types, Msg::EItemType{row->Type})) rows.push_back(row);
  }
  return rows;
}

void UserBagModel::On(const Msg::NsItemsChange& message) {
  bool added = false;
  // The |= operator evaluates its right side even when added is already true, so each change is
  // applied. One refresh event then covers the whole message.
  for (const Msg::PbSlgprop& change : message.SlgProps) added |= ApplyChange(change);
  EAUserItemRefresh::Fire(added);
}

bool UserBagModel::ApplyChange(const Msg::PbSlgprop& change) {
  // This must be read before operator[] below, which inserts a missing item.
  const bool held = m_UserItems.contains(change.Id);
  if (!held && change.OperateType == kSubtract) return false;

  Item& item = m_UserItems[change.Id];
  item.ID = change.Id;
  item.New = change.New;
  // A new item takes the count even if the operation is not kAdd. A held one gains it just for
  // kAdd: 5 held and 3 added make 8.
  if (!held || change.OperateType == kAdd) item.Num += change.Count;
  if (change.OperateType == kSubtract) item.Num -= change.Count;
  // Subtracting 5 from 5 removes the entry, so a later gain of that id counts as a new kind. The
  // reference item is dead after the erase.
  if (item.Num <= 0) m_UserItems.erase(change.Id);
  return !held;
}

// What composing used up arrives as an item change.
void UserBagModel::On(const Msg::NsComposeItem& message) {
  // A reply without the item's record changes nothing and fires no event.
  if (!HasRecord(message, message.SlgProp)) return;
  AddSlgProp(message.SlgProp->Id, message.SlgProp->Count, message.SlgProp->New);
  EAItemCompose::Fire();
  EAUserItemRefresh::Fire();
}

void UserBagModel::On(const Msg::NsQuickBuyItem& message) {
  if (message.Succ > 0) EAQuickBuyItemSucc::Fire();
}

void UserBagModel::On(const Msg::NsQuickBuyFull& message) {
  if (message.Succ > 0) EAQuickBuyFullSucc::Fire();
}

void UserBagModel::On(const Msg::NsOpenRandomBox& message) {
  EARandomBoxOpened::FireNow(ToLootResults(message.Results));
}

void UserBagModel::NcCloseSlgPropNewTag(std::vector<int32_t> ids) {
  SendRequest(Msg::NcCloseSlgPropNewTag({.Ids = std::move(ids)}));
}

void UserBagModel::NcQuickBuySlgProp(int32_t tableId, int32_t num) {
  SendRequest(Msg::NcQuickBuySlgProp({.TableId = tableId, .Num = num}));
}

void UserBagModel::NcUseItem(int32_t tableId, int64_t marchId, Msg::ESpeedUpTypeEnum speedType, int32_t num) {
  SendRequest(Msg::NcUseItem({.TableId = tableId, .MarchId = marchId, .SpeedType = speedType, .Num = num}));
}

void UserBagModel::NcQuickBuyItem(int32_t quickItemId) {
  SendRequest(Msg::NcQuickBuyItem({.QuickItemId = quickItemId}));
}

void UserBagModel::NcQuickBuyResource(Msg::EMoneyType resourceType, int32_t num) {
  SendRequest(Msg::NcQuickBuyResource({.ResourceType = resourceType, .Num = num}));
}

void UserBagModel::NcQuickBuyExp() { SendRequest(Msg::NcQuickBuyExp()); }

void UserBagModel::NcQuickBuyPowerAction() { SendRequest(Msg::NcQuickBuyPowerAction()); }

}  // namespace velmora
