// The exchange's screens, opened at Port Merrow, where salt cod is sold.
#pragma once

#include "models/explore/CityScreenParams.h"
#include "panels/support/ScreenFixture.h"
#include "ui/ids/world/Exchange.h"

namespace velmora {

class ExchangeFixture : public ScreenFixture {
 protected:
  static constexpr int kPortMerrow = 1;

  void OpenPortMerrow() {
    Open(UIFormId::Exchange, CityInfoParameters{.CityId = kPortMerrow, .ViewOnlyStatus = false});
  }

  // Buys one salt cod, closes the trade's result, and puts the cod, now first in the hold, up for sale.
  void OfferBackOneSaltCod() {
    OpenPortMerrow();
    m_Player.Tap("Exchange/NpcInventoryGrid/=Salt Cod");
    m_Player.Tap("Exchange/Confirm");
    m_Player.WaitOpen("ExchangeResult");
    m_Player.Tap("ExchangeResult/Confirm");
    m_Player.WaitClosed("ExchangeResult");
    m_Player.Tap("Exchange/SellTab");
    m_Player.Tap("Exchange/UserInventoryGrid/#1/Unlock");
  }
};

}  // namespace velmora
