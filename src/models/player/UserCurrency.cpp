/*
 * Stores the player's currency amounts and reports how each one changes. InitData replaces them
 * from a list, while a sync message carries just the amounts that its mask marks, which SetAmount
 * compares with the old ones.
 */
#include "models/player/UserCurrency.h"

#include <limits>

#include "base/Containers.h"
#include "base/Log.h"
#include "messages/Player.h"

namespace velmora {
namespace {

constexpr int kCurrencyCount = EnumValue(Msg::EMoneyType::MtNum) - 1;

}  // namespace

void UserCurrency::InitData(const std::vector<int64_t>& moneys) {
  m_Currencies.clear();
  // Currency types start at 1, so the amount at index 0 belongs to type 1.
  for (int i = 0; i < CountOf(moneys); ++i) m_Currencies[Msg::EMoneyType{i + 1}] = moneys[i];
  if (CountOf(moneys) != kCurrencyCount) Log::Error("InitData pbCurrencies.count != (int)EMoneyType.MtNum.");
  EAUserCurrencyInit::Fire();
}

int64_t UserCurrency::GetCurrenciesValue(Msg::EMoneyType type) const { return ValueOr(m_Currencies, type); }

// Bit t of the mask says that the next amount belongs to currency t.
void UserCurrency::On(const Msg::NsSyncUserInfo& message) {
  if (!message.Money || message.Money->BitFlag == 0) return;
  int next = 0;
  for (int type = 1; type <= kCurrencyCount; ++type) {
    // A mask of 10 has bits 1 and 3 set: the first amount goes to currency 1 and the second to
    // currency 3.
    if ((message.Money->BitFlag >> type & 1) == 0) continue;
    const auto amount = ElementAt(message.Money->Count, next++);
    if (!amount) {
      Log::Error("NsSyncUserInfo idx >= msg.Money.Count.count.");
      // Amounts set before this point stay, but the closing refresh event is not fired.
      return;
    }
    SetAmount(Msg::EMoneyType{type}, *amount, message.IsProduce);
  }
  EAUserCurrencyRefresh::Fire();
}

void UserCurrency::SetAmount(Msg::EMoneyType type, int64_t amount, bool isProduce) {
  const auto [held, isFirst] = m_Currencies.emplace(type, amount);
  // Totals from the server may be anything: the change saturates rather than turn a gain into a loss.
  int64_t change = 0;
  if (__builtin_sub_overflow(amount, held->second, &change)) {
    change = amount > held->second ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  }
  // A currency seen for the first time was just stored with this amount, so its change is 0, yet
  // it is still announced.
  if (change == 0 && !isFirst) return;
  held->second = amount;
  EAUserCurrencyChange::Fire({.MoneyType = type,
                              .ChangeType = change < 0 ? EMoneyChangeType::MctDecrease : EMoneyChangeType::MctIncrease,
                              .ChangeNum = change,
                              .CurrentCount = amount,
                              .PlayAddEff = isProduce});
}

}  // namespace velmora
