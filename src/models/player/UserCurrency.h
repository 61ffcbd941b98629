#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Enum.h"
#include "models/ServerModel.h"

namespace velmora {

VELMORA_ENUM(EMoneyChangeType, MctNone, MctDecrease, MctIncrease);

class UserCurrency : public ServerModel<UserCurrency> {
 public:
  struct EAUserCurrencyInit : HotfixGameEventArgs<EAUserCurrencyInit> {};
  struct EAUserCurrencyChange : HotfixGameEventArgs<EAUserCurrencyChange> {
    Msg::EMoneyType MoneyType{};
    EMoneyChangeType ChangeType{};
    // The new amount minus the old one.
    int64_t ChangeNum = 0;
    int64_t CurrentCount = 0;
    // The gain comes from production, which the screens celebrate.
    bool PlayAddEff = false;
  };
  // Follows the change events of one update.
  struct EAUserCurrencyRefresh : HotfixGameEventArgs<EAUserCurrencyRefresh> {};

  // The amounts in the order of EMoneyType, gold first.
  void InitData(const std::vector<int64_t>& moneys);

  int64_t GetCurrenciesValue(Msg::EMoneyType type) const;

  using Handles = Messages<Msg::NsSyncUserInfo>;
  void On(const Msg::NsSyncUserInfo& message);

 protected:
  void OnClear() override { m_Currencies.clear(); }

 private:
  void SetAmount(Msg::EMoneyType type, int64_t amount, bool isProduce);

  std::map<Msg::EMoneyType, int64_t> m_Currencies;
};

}  // namespace velmora
