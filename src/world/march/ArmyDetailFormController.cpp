/*
 * Shows the heroes and soldiers passed in when the form opens, with the soldiers grouped by type.
 * OnOpen copies them into members, and the row callbacks bound in OnInit read those by index, so
 * the members have to be filled before the lists are shown. The hero list can be folded and
 * unfolded by its header.
 */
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
  m_View.Bind(RC());
  m_HeroRows.Bind(m_View.HeroesDropDown.Object(), m_View.HeroAvatarTemplate.Object(),
                  {this, [this](HeroAvatarRow& row, int index) { row.Show(m_Heroes.at(index)); }});
  m_GroupRows.Bind(m_View.ArmyContent.Object(), m_View.SoldiersGroupTemp.Object(),
                   {this, [this](SoldiersGroupRow& row, int index) {
                      const auto& [type, soldiers] = m_Groups.at(index);
                      row.Show(type, soldiers);
                    }});
  m_View.Close->OnClick.Add(this, &Self::Close);
  m_View.HeroesHandler->OnClick.Add(this, &Self::ClickHeroesHandler);
}

void ArmyDetailFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto found = OpenedWith<Parameters>(userData);
  if (!found) return Close();
  const Parameters& army = *found;
  const bool isEmpty = army.Heroes.empty() && army.Soldiers.empty();
  // Exactly one of the two panels is visible. The army counts as empty only when it has neither
  // heroes nor soldiers; with either, the scroll view stays.
  m_View.ArmyScrollView.Object()->SetActive(!isEmpty);
  m_View.EmptyPanel.Object()->SetActive(isEmpty);
  ShowHeroes(army.Heroes);
  ShowSoldiers(army.Soldiers);
}

void ArmyDetailFormController::OnClose(const UserData& userData) {
  m_HeroRows.Clear();
  m_GroupRows.Clear();
  UGuiFormController::OnClose(userData);
}

void ArmyDetailFormController::ShowHeroes(const std::vector<int>& heroes) {
  m_View.HeroesAmount->SetText(Localize("SlgbagItmePlayerHold", heroes.size()));
  const auto dropDown = m_View.HeroesDropDown.Object();
  // Starts unfolded when there are heroes and folded when there are none.
  SetFoldedOpen(*dropDown, *m_View.HeroesArrow.Object(), !heroes.empty());
  m_Heroes = heroes;
  m_HeroRows.Show(static_cast<int>(m_Heroes.size()));
}

void ArmyDetailFormController::ShowSoldiers(const OrderedMap<int, int>& soldiers) {
  OrderedMap<Msg::ESoldierType, OrderedMap<int, int>> byType;
  // Splits the counts by type. If ids 101 and 102 share a type and 201 has another, {101: 1200,
  // 102: 300, 201: 50} gives two groups, the first holding two entries.
  for (const auto& [id, count] : soldiers) byType[SoldierHelper::GetSoldierType(id)][id] = count;
  // Copied into a vector because the list asks for its rows by index.
  m_Groups.assign(byType.begin(), byType.end());
  m_GroupRows.Show(static_cast<int>(m_Groups.size()));
}

void ArmyDetailFormController::ClickHeroesHandler() {
  const auto dropDown = m_View.HeroesDropDown.Object();
  // Toggles from the state the list is in now; without heroes the click does nothing, so the empty
  // list stays folded.
  if (!m_Heroes.empty()) SetFoldedOpen(*dropDown, *m_View.HeroesArrow.Object(), !dropDown->ActiveSelf());
}

ArmyDetailFormController::Parameters ArmyDetailFormController::Sample() {
  constexpr int kDeckhand = 101;
  return {BattleFormationFormController::Sample(), {{kDeckhand, 1200}}};
}

}  // namespace velmora
