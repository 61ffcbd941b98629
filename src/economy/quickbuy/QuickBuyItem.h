#pragma once

#include "economy/OfferRow.h"

namespace velmora {

// The column Type of the table Quickpurchase.
enum class QuickBuyItemType { Empty, Fish, Wood, Stone, Iron, Queue, Exp, ActionPower, Gold = 11 };

// A row of the quick purchase: an item to use or buy, or the whole shortfall at once.
class QuickBuyItem : public OfferRow {
 public:
  // Added to a type, it marks the row that buys the whole shortfall.
  static constexpr int kShortfallOffset = 1000;

  struct Param {
    const DRQuickpurchase& Goods;
    const DRSlgprop& Item;
    int64_t ShortfallPrice = 0;
    Action BuyShortfall;
  };

  // The rows to list: the shortfall, then the items in the table's order, or for experience by rising price.
  static std::vector<Ptr<const DRQuickpurchase>> GetQuickItemsByType(QuickBuyItemType type);

 protected:
  void Setup(const UserData& userData) override;

 private:
  void ShowShortfall(const Param& param);
  void RefreshItem(const DRSlgprop& item, const DRQuickpurchase& goods);
};

}  // namespace velmora
