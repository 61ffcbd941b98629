#pragma once

#include <vector>

#include "base/OrderedMap.h"
#include "data/LootResult.h"
#include "models/ServerModel.h"

namespace velmora {

struct DRSlgprop;
enum class LootGoodsType : int32_t;

class UserBagModel : public ServerModel<UserBagModel> {
 public:
  // The requests that the screens send; each builds its message and sends it.
  static void NcCloseSlgPropNewTag(std::vector<int32_t> ids);
  static void NcQuickBuySlgProp(int32_t tableId, int32_t num);
  static void NcUseItem(int32_t tableId, int64_t marchId, Msg::ESpeedUpTypeEnum speedType, int32_t num);
  static void NcQuickBuyItem(int32_t quickItemId);
  static void NcQuickBuyResource(Msg::EMoneyType resourceType, int32_t num);
  static void NcQuickBuyExp();
  static void NcQuickBuyPowerAction();

  struct Item {
    // A row of Slgprop.
    int ID = 0;
    int64_t Num = 0;
    // The player has not seen it in the bag yet.
    bool New = false;
    // Only the records that show a draw's rewards use these two.
    int Page = 0;
    LootGoodsType ItemType{};
  };

  struct EAUserItemRefresh : HotfixGameEventArgs<EAUserItemRefresh> {
    // The bag holds a kind of item that it did not hold before.
    bool AddItem = false;
  };
  struct EAItemCompose : HotfixGameEventArgs<EAItemCompose> {};
  struct EAQuickBuyItemSucc : HotfixGameEventArgs<EAQuickBuyItemSucc> {};
  struct EAQuickBuyFullSucc : HotfixGameEventArgs<EAQuickBuyFullSucc> {};
  // A box of chance has been opened: what came out of it.
  struct EARandomBoxOpened : HotfixGameEventArgs<EARandomBoxOpened> {
    std::vector<LootResult> Results;
  };

  void InitData(const std::vector<Msg::PbSlgprop>& slgProps);
  void AddSlgProp(int id, int count, bool isNew);
  // On this device only: the server's flags come back with the item's next change.
  void ClearNewTag(const std::vector<int>& ids);
  void NcComposeItem(int id, int num) const;

  int64_t GetItemNumById(int id) const;
  // Valid until the bag changes.
  Ptr<const Item> GetItemById(int id) const;
  const OrderedMap<int, Item>& GetItems() const { return m_UserItems; }
  std::vector<Item> GetItemsByType(Msg::EItemType type) const;
  // The table rows of the held items of these kinds.
  std::vector<Ptr<const DRSlgprop>> GetItemByType(const std::vector<Msg::EItemType>& types) const;

  using Handles =
      Messages<Msg::NsItemsChange, Msg::NsComposeItem, Msg::NsQuickBuyItem, Msg::NsQuickBuyFull, Msg::NsOpenRandomBox>;
  void On(const Msg::NsItemsChange& message);
  void On(const Msg::NsComposeItem& message);
  void On(const Msg::NsQuickBuyItem& message);
  void On(const Msg::NsQuickBuyFull& message);
  void On(const Msg::NsOpenRandomBox& message);

 protected:
  void OnClear() override { m_UserItems.clear(); }

 private:
  // True when it adds a kind of item.
  bool ApplyChange(const Msg::PbSlgprop& change);

  OrderedMap<int, Item> m_UserItems;
};

}  // namespace velmora
