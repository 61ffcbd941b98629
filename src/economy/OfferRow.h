#pragma once

#include "data/rows/Forward.h"
#include "ui/UIEntityBase.h"

namespace velmora {

// An item with one button, to use it or to buy it. The speed-up dialog and the quick purchase list these.
class OfferRow : public UIEntityBase {
 protected:
  enum class Offer { Use, UseForFree, Buy };

  OfferRow() : UIEntityBase("SpeedUpItemTemplate") {}

  // A count of 0 is not shown.
  void ShowItem(const DRSlgprop& item, const std::string& description, int64_t count);
  // The action holds until the row is recycled.
  void ShowOffer(Offer offer, const Action& action);
  void ShowPrice(int64_t diamonds, bool isAvailable);
  void SetGray(std::string_view image, bool gray);
};

}  // namespace velmora
