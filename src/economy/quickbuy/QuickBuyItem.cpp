/*
 * Chooses the goods for the quick purchase and fills one row for each. GetQuickItemsByType filters
 * and orders the table, then Setup turns a chosen row into either the shortfall offer or an
 * ordinary item. An item in the bag is offered for use, otherwise for sale at its price.
 */
#include "economy/quickbuy/QuickBuyItem.h"

#include "data/TableMgr.h"
#include "data/rows/DRQuickpurchase.h"
#include "data/rows/DRSlgprop.h"
#include "messages/Item.h"
#include "models/ModelManager.h"
#include "models/player/UserBagModel.h"
#include "panels/helpers/UIMsgHelper.h"
#include "panels/items/SLGItemHelper.h"

namespace velmora {
namespace {

constexpr int kOnlyWhileOwned = 1;

int64_t OwnedCount(int itemId) { return ModelManager::Get<UserBagModel>().GetItemNumById(itemId); }

void Buy(const DRQuickpurchase& goods) {
  // Queue time has its own request; both ways pass the Id of the goods, not that of the item.
  if (goods.Type == static_cast<int>(QuickBuyItemType::Queue)) return UIMsgHelper::QuickBuyBuildingQueueTime(goods.Id);
  SLGItemHelper::QuickBuyItem(goods.Id);
}

}  // namespace

std::vector<Ptr<const DRQuickpurchase>> QuickBuyItem::GetQuickItemsByType(QuickBuyItemType type) {
  std::vector<Ptr<const DRQuickpurchase>> rows;
  Ptr<const DRQuickpurchase> shortfall;
  for (const DRQuickpurchase& goods : TableMgr::Rows<DRQuickpurchase>()) {
    // Fish is type 1, so its shortfall row has type 1001. It is kept aside and not counted among
    // the items; if several match, the last one stays.
    if (goods.Type == static_cast<int>(type) + kShortfallOffset) shortfall = &goods;
    if (goods.Type != static_cast<int>(type)) continue;
    if (goods.Backpacksearch != kOnlyWhileOwned || OwnedCount(goods.ItemId) > 0) rows.push_back(&goods);
  }
  // The sort is stable, so equal prices keep the table's order.
  if (type == QuickBuyItemType::Exp) std::ranges::stable_sort(rows, {}, [](const auto& goods) { return goods->Price; });
  // Inserted after the sort, which would otherwise move it away from the top.
  if (shortfall) rows.insert(rows.begin(), shortfall);
  return rows;
}

void QuickBuyItem::Setup(const UserData& userData) {
  OfferRow::Setup(userData);
  const auto& param = *SetupWith<Param>(userData);
  param.Goods.Type > kShortfallOffset ? ShowShortfall(param) : RefreshItem(param.Item, param.Goods);
}

void QuickBuyItem::ShowShortfall(const Param& param) {
  ShowItem(param.Item, param.Item.Des, 0);
  ShowOffer(Offer::Buy, param.BuyShortfall);
  ShowPrice(param.ShortfallPrice, param.ShortfallPrice > 0);
}

// The click handlers below keep references to item and goods, so both must outlive the row. The
// form passes table rows, never local copies.
void QuickBuyItem::RefreshItem(const DRSlgprop& item, const DRQuickpurchase& goods) {
  const int64_t count = OwnedCount(item.Id);
  ShowItem(item, item.Des, count);
  if (count > 0) {
    ShowOffer(Offer::Use,
              {this, [&item] { SLGItemHelper::UseItem2Server(item.Id, 0, Msg::ESpeedUpTypeEnum::SuNone, 1); }});
  } else {
    ShowOffer(Offer::Buy, {this, [&goods] { Buy(goods); }});
    ShowPrice(goods.Price, true);
  }
}

}  // namespace velmora
