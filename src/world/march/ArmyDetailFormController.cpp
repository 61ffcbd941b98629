#include "world/march/ArmyDetailFormController.h"

#include "core/services/localization/Localize.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "models/city/SoldierHelper.h"
#include "panels/army/ArmyDetailRows.h"
#include "world/march/BattleFormationFormController.h"

namespace velmora {

void ArmyDetailFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  RC().Get("SoldiersGroupTemp")->SetActive(false);
  RC().Get("HeroAvatarTemplate")->SetActive(false);
  RC().Get<Button>("Close")->OnClick.Add(this, &Self::Close);
  RC().Get<Button>("HeroesHandler")->OnClick.Add(this, &Self::ClickHeroesHandler);
}

void ArmyDetailFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto found = OpenedWith<Parameters>(userData);
  if (!found) return Close();
  const Parameters& army = *found;
  const bool isEmpty = army.Heroes.empty() && army.Soldiers.empty();
  RC().Get("ArmyScrollView")->SetActive(!isEmpty);
  RC().Get("EmptyPanel")->SetActive(isEmpty);
  ShowHeroes(army.Heroes);
  ShowSoldiers(army.Soldiers);
}

void ArmyDetailFormController::OnClose(const UserData& userData) {
  for (const auto& hero : std::exchange(m_HeroesList, {})) hero->Release();
  for (const auto& group : std::exchange(m_SoldiersGroupList, {})) group->Release();
  UGuiFormController::OnClose(userData);
}

void ArmyDetailFormController::ShowHeroes(const std::vector<int>& heroes) {
  RC().Get<Text>("HeroesAmount")->SetText(Localize("SlgbagItmePlayerHold", heroes.size()));
  const auto dropDown = RC().Get("HeroesDropDown");
  SetFoldedOpen(*dropDown, *RC().Get("HeroesArrow"), !heroes.empty());
  for (const int id : heroes) {
    m_HeroesList.push_back(MakeRef<HeroAvatarTemplate>(RC().Get("HeroAvatarTemplate")->Clone(dropDown), id));
  }
}

void ArmyDetailFormController::ShowSoldiers(const OrderedMap<int, int>& soldiers) {
  OrderedMap<Msg::ESoldierType, OrderedMap<int, int>> byType;
  for (const auto& [id, count] : soldiers) byType[SoldierHelper::GetSoldierType(id)][id] = count;
  for (const auto& [type, entries] : byType) {
    const auto root = RC().Get("SoldiersGroupTemp")->Clone(RC().Get("ArmyContent"));
    m_SoldiersGroupList.push_back(MakeRef<SoldiersGroupTemp>(root, type, entries));
  }
}

void ArmyDetailFormController::ClickHeroesHandler() {
  const auto dropDown = RC().Get("HeroesDropDown");
  if (!m_HeroesList.empty()) SetFoldedOpen(*dropDown, *RC().Get("HeroesArrow"), !dropDown->ActiveSelf());
}

ArmyDetailFormController::Parameters ArmyDetailFormController::Sample() {
  constexpr int kDeckhand = 101;
  return {BattleFormationFormController::Sample(), {{kDeckhand, 1200}}};
}

}  // namespace velmora
