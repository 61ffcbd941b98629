#pragma once

#include "data/rows/Forward.h"
#include "ui/UIEntityBase.h"
#include "views/economy/SpeedUpItemTemplate.h"

namespace velmora {

// An item with one button, to use it or to buy it. The speed-up dialog and the quick purchase list these.
class OfferRow : public UIEntityBase {
 protected:
  enum class Offer { Use, UseForFree, Buy };

  OfferRow() : UIEntityBase("SpeedUpItemTemplate") {}
  void Init() override;

  // A count of 0 is not shown.
  void ShowItem(const DRSlgprop& item, const std::string& description, int64_t count);
  // The action holds until the row is recycled.
  void ShowOffer(Offer offer, const Action& action);
  void ShowPrice(int64_t diamonds, bool isAvailable);
  void SetGray(const Handle<CommonImage>& image, bool gray);

  SpeedUpItemTemplateView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
