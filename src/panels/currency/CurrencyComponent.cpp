#include "panels/currency/CurrencyComponent.h"

#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "engine/prefab/ReferenceCollector.h"
#include "messages/Player.h"
#include "panels/currency/CurrencyItem.h"

namespace velmora {
namespace {

using enum Msg::EMoneyType;

constexpr std::pair<Msg::EMoneyType, std::string_view> kElements[] = {
    {MtGold, "Gold"}, {MtFish, "Fish"}, {MtWood, "Wood"}, {MtStone, "Leather"}, {MtIron, "Treasure"}};
constexpr float kSecondsBetweenGains = 1;

}  // namespace

CurrencyComponent::CurrencyComponent(const Handle<SceneObject>& target) {
  const auto rc = target->GetComponent<ReferenceCollector>();
  for (const auto& [type, key] : kElements) m_Items.push_back(MakeRef<CurrencyItem>(type, rc->Get(key)));
  m_WhileAlive.Subscribe<UserCurrency::EAUserCurrencyChange>(this, &CurrencyComponent::OnChange);
  m_WhileAlive.Subscribe<UserCurrency::EAUserCurrencyInit>(this, &CurrencyComponent::RefreshAll);
}

void CurrencyComponent::Destroy() {
  m_WhileAlive.End();
  m_Items.clear();
}

void CurrencyComponent::RefreshAll() {
  for (const auto& item : m_Items) item->RefreshText();
}

void CurrencyComponent::OnChange(const UserCurrency::EAUserCurrencyChange& change) {
  const auto item = std::ranges::find(m_Items, change.MoneyType, [](const auto& each) { return each->Type(); });
  if (item == m_Items.end()) return;
  const Action apply(&m_WhileAlive, [&item = **item, change] {
    item.Change(change.ChangeType, static_cast<float>(change.ChangeNum), change.PlayAddEff);
  });
  if (change.PlayAddEff) {
    GameCore::Timer().AddTask(kSecondsBetweenGains * (item - m_Items.begin()), false, apply);
  } else {
    apply();
  }
}

}  // namespace velmora
