/*
 * Keeps the five counters of the currency bar in step with the player's currencies. An init event
 * refreshes them all, while a change goes to the counter of its type, at once or after a delay.
 * The scope m_WhileAlive carries both the subscriptions and the delayed gains, so ending it stops
 * them together.
 */
#include "panels/currency/CurrencyComponent.h"

#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "engine/prefab/ReferenceCollector.h"
#include "messages/Player.h"
#include "panels/currency/CurrencyItem.h"
#include "views/panels/CurrencyBar.h"

namespace velmora {
namespace {

using enum Msg::EMoneyType;

constexpr float kSecondsBetweenGains = 1;

template <class Currency>
Ref<CurrencyItem> ItemOf(Msg::EMoneyType type, const Currency& currency) {
  return MakeRef<CurrencyItem>(type, currency.Object(),
                               CurrencyItem::Elements{.count = currency.Keys.Count_Txt,
                                                      .added = currency.Keys.Add_Txt,
                                                      .addEffect = currency.Keys.Add_Eff.Object()});
}

}  // namespace

CurrencyComponent::CurrencyComponent(const Handle<SceneObject>& target) {
  CurrencyBarView view;
  view.Bind(*target->GetComponent<ReferenceCollector>());
  // The template's keys differ from the types here: stone is shown on Leather and iron on
  // Treasure. The order also sets the delays in OnChange.
  m_Items = {ItemOf(MtGold, view.Gold), ItemOf(MtFish, view.Fish), ItemOf(MtWood, view.Wood),
             ItemOf(MtStone, view.Leather), ItemOf(MtIron, view.Treasure)};
  m_WhileAlive.Subscribe<UserCurrency::EAUserCurrencyChange>(this, &CurrencyComponent::OnChange);
  m_WhileAlive.Subscribe<UserCurrency::EAUserCurrencyInit>(this, &CurrencyComponent::RefreshAll);
}

void CurrencyComponent::Destroy() {
  // Ends before the items are released, because waiting gains hold plain references to them.
  m_WhileAlive.End();
  m_Items.clear();
}

void CurrencyComponent::RefreshAll() {
  for (const auto& item : m_Items) item->RefreshText();
}

void CurrencyComponent::OnChange(const UserCurrency::EAUserCurrencyChange& change) {
  const auto item = std::ranges::find(m_Items, change.MoneyType, [](const auto& each) { return each->Type(); });
  // A currency without a counter on the bar, such as diamonds, is ignored.
  if (item == m_Items.end()) return;
  // The change is copied, since the action may run after the event is over.
  const Action apply(&m_WhileAlive, [&item = **item, change] {
    item.Change(change.ChangeType, static_cast<float>(change.ChangeNum), change.PlayAddEff);
  });
  if (change.PlayAddEff) {
    // The delay follows the place in the list, not the number of gains: gold starts after 0 s,
    // fish after 1 s, and iron after 4 s even when it comes alone.
    GameCore::Timer().AddTask(kSecondsBetweenGains * (item - m_Items.begin()), false, apply);
  } else {
    apply();
  }
}

}  // namespace velmora
