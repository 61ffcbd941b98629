#pragma once

#include "economy/OfferRow.h"

namespace velmora {

// A row of the speed-up dialog.
class SpeedUpItem : public OfferRow {
 public:
  struct Param {
    Ptr<const DRSlgprop> Item;
    // The row's button, whichever it shows.
    Action OnChosen;
  };

  // The price of finishing now.
  void SetTxt(int price) { ShowPrice(price, price >= 1); }
  // Whether the free finish can be taken.
  void SetUsable(bool usable);
  bool IsUsable() const { return m_IsCanuse; }

 protected:
  void Setup(const UserData& userData) override;

 private:
  bool m_IsCanuse = false;
};

}  // namespace velmora
