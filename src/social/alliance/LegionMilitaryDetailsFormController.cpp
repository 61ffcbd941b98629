/*
 * Breaks a rally down into two tabs: its fleets with their captains, and its soldiers added up
 * over the fleets with the share of each kind. OnOpen sorts the fleets, totals the soldiers and
 * stores both before it shows the two lists; FillArmy and FillSoldiers then read those vectors by
 * index, so they must not change while rows are up. Both lists are filled on opening, and a tab
 * click merely switches which scroll view is active.
 */
#include "social/alliance/LegionMilitaryDetailsFormController.h"

#include <algorithm>
#include <map>

#include "base/Containers.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTab.h"
#include "data/TableMgr.h"
#include "data/rows/DRSoldier.h"
#include "engine/text/Markup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "models/city/SoldierHelper.h"
#include "panels/heroes/HeroMaskIcon.h"
#include "social/alliance/LegionFormController.h"

namespace velmora {

namespace {

// Level and type of a soldier row; a row that the tables lack sorts last.
std::pair<int, int> RankOf(int soldierId) {
  if (const auto soldier = TableMgr::FindDataRow<DRSoldier>(soldierId)) return {soldier->TypeLevel, soldier->Type};
  Log::Error("drSoldier == null soldierId = {0}", soldierId);
  // A level of -1 puts the missing row below real levels in the descending sort.
  return {-1, 0};
}

void PlaceHero(Scope& scope, const Handle<SceneObject>& mount, int heroId) {
  UIEntityBase::Pop<HeroMaskIcon>(scope, heroId, {&scope, [mount](HeroMaskIcon& icon) { icon.SetParent(mount); }});
}

}  // namespace

// The whole rally.

std::vector<Msg::PbLegionArmy> LegionMilitaryDetailsFormController::SortedArmies(const Msg::PbLegion& legion) {
  std::vector<Msg::PbLegionArmy> armies = legion.Armies;
  // More captains come first, and equal numbers go by the lower user id. Users 5, 9 and 2 with 1,
  // 3 and 1 captains come out as 9, 2, 5.
  std::ranges::stable_sort(armies, [](const Msg::PbLegionArmy& a, const Msg::PbLegionArmy& b) {
    if (a.Heroes.size() != b.Heroes.size()) return a.Heroes.size() > b.Heroes.size();
    return a.UserId < b.UserId;
  });
  return armies;
}

std::vector<std::pair<int, int>> LegionMilitaryDetailsFormController::SoldierTotals(
    const std::vector<Msg::PbLegionArmy>& armies) {
  std::map<int, int> totals;
  for (const Msg::PbLegionArmy& army : armies) {
    const size_t kinds = std::min(army.Soldiers.size(), army.SoldierCounts.size());
    // Kinds that several fleets share are merged: 700 of row 101 in one fleet and 300 in another
    // become 1000. A new key starts at 0, so no check for its presence is needed.
    for (size_t i = 0; i < kinds; ++i) totals[army.Soldiers[i]] += army.SoldierCounts[i];
  }
  // Ranks are looked up once for each kind before the sort. Inside the comparison RankOf would
  // search the table, and log a missing row, again and again.
  std::map<int, std::pair<int, int>> ranks;
  for (const auto& [soldierId, total] : totals) ranks[soldierId] = RankOf(soldierId);
  // The map yields ascending ids, and the stable sort keeps that order among kinds of equal level
  // and type.
  std::vector<std::pair<int, int>> sorted(totals.begin(), totals.end());
  std::ranges::stable_sort(sorted, [&ranks](const auto& a, const auto& b) {
    const auto [levelA, typeA] = ranks.at(a.first);
    const auto [levelB, typeB] = ranks.at(b.first);
    // The higher level comes first, then the lower type: level and type pairs (3, 2), (5, 4), (5,
    // 1) end as (5, 1), (5, 4), (3, 2).
    if (levelA != levelB) return levelA > levelB;
    return typeA < typeB;
  });
  return sorted;
}

std::string LegionMilitaryDetailsFormController::Proportion(int total, int combatants) {
  // Without combatants the text is empty, which also avoids a division by zero. 1000 of 1700 gives
  // 58.82%.
  if (combatants <= 0) return "";
  const float share = static_cast<float>(total) / static_cast<float>(combatants);
  return Format("{0:f2}%", share * 100);
}

void LegionMilitaryDetailsFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.Close->OnClick.Add(this, &Self::Close);
  m_View.SoldiersScrollView.Object()->SetActive(false);
  m_ArmyRows.Bind(m_View.HeroesContent.Object(), m_View.HeroesTemplate.Object(), {this, &Self::FillArmy});
  m_SoldierRows.Bind(m_View.SoldiersContent.Object(), m_View.SoldiersTemplate.Object(), {this, &Self::FillSoldiers});
  m_View.TabGroup->AddTabsClickEvent({this, [this](CommonTab& tab, const PointerEventData&) { OnTabSwitch(tab); }});
}

void LegionMilitaryDetailsFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto found = OpenedWith<Parameters>(userData);
  if (!found) return Close();
  const Msg::PbLegion& legion = *found;
  m_View.CombatPowerText->SetText(std::to_string(legion.BattlePower));
  // Must be set before the soldier rows are shown, as FillSoldiers divides by it. It is the
  // rally's own count and not the sum of the totals, so the shares add up to 100% only where the
  // two agree.
  m_Combatants = legion.SoldiersCount;
  m_View.NumberOfCombatantsText->SetText(std::to_string(m_Combatants));
  const auto heroTab = m_View.HeroTab;
  m_View.TabGroup->TurnTabOn(heroTab);
  // Called directly as well, so the captains' list shows whether or not TurnTabOn raises the click
  // event. A window last left on the soldiers thus opens on the captains.
  OnTabSwitch(*heroTab);

  m_Armies = SortedArmies(legion);
  m_Soldiers = SoldierTotals(m_Armies);
  int heroes = 0;
  for (const Msg::PbLegionArmy& army : m_Armies) heroes += CountOf(army.Heroes);
  m_View.NumberOfHeroesText->SetText(std::to_string(heroes));
  m_ArmyRows.Show(CountOf(m_Armies));
  m_SoldierRows.Show(CountOf(m_Soldiers));
  // 1 is the top of the list; a reused window may have been left scrolled down.
  m_View.HeroesScrollView->SetVerticalNormalizedPosition(1);
  m_View.SoldiersScrollView->SetVerticalNormalizedPosition(1);
}

void LegionMilitaryDetailsFormController::OnClose(const UserData& userData) {
  // The rows go before the vectors that they are filled from.
  m_ArmyRows.Clear();
  m_SoldierRows.Clear();
  m_Armies.clear();
  m_Soldiers.clear();
  m_Combatants = 0;
  UGuiFormController::OnClose(userData);
}

void LegionMilitaryDetailsFormController::OnTabSwitch(const CommonTab& tab) {
  // Tabs are told apart by address. Each of the two known tabs shows its own list and hides the
  // other.
  m_View.HeroesScrollView.Object()->SetActive(&tab == m_View.HeroTab.Get());
  m_View.SoldiersScrollView.Object()->SetActive(&tab == m_View.SoliderTab.Get());
}

LegionMilitaryDetailsFormController::ArmyRow::ArmyRow(ListCell& cell) : ListRow(cell) {
  m_View.Bind(RC());
  m_Heroes.Bind(m_View.HeroAvatarGrid.Object(), m_View.HeroAvatar.Object(), {this, &ArmyRow::FillHero});
}

void LegionMilitaryDetailsFormController::ArmyRow::Show(const Msg::PbLegionArmy& army) {
  m_View.PlayerName->SetText(Shown(ForeignText(army.UserName)));
  // The row keeps its own copy of the ids, set before Show because FillHero reads them by index.
  m_HeroIds = army.Heroes;
  m_Heroes.Show(CountOf(m_HeroIds));
}

void LegionMilitaryDetailsFormController::ArmyRow::FillHero(ListCell& mount, int index) {
  // The icon is tied to the cell's current showing, not to the whole row.
  PlaceHero(mount.WhileShown(), mount.transform(), m_HeroIds.at(static_cast<size_t>(index)));
}

void LegionMilitaryDetailsFormController::FillArmy(ArmyRow& row, int index) {
  row.Show(m_Armies.at(static_cast<size_t>(index)));
}

void LegionMilitaryDetailsFormController::FillSoldiers(ListCell& row, int index) {
  const auto [soldierId, total] = m_Soldiers.at(static_cast<size_t>(index));
  LegionMilitaryDetailsView::SoldiersTemplateView cell;
  cell.Bind(row.RC());
  cell.Count->SetText(std::to_string(total));
  cell.Proportion->SetText(Proportion(total, m_Combatants));
  const auto soldier = TableMgr::FindDataRow<DRSoldier>(soldierId);
  // Count and share need no table and are already written. A missing row leaves the icon, name and
  // level alone, and RankOf has logged it during the sort.
  if (!soldier) return;
  Utility::SetSprite(cell.Icon, SoldierHelper::GetSoldierTypeIconPath(static_cast<Msg::ESoldierType>(soldier->Type)));
  cell.Name->SetText(soldier->ArmsName);
  cell.Lever->SetText(Localize("SlgBuildingNameGrade", soldier->TypeLevel));
}

LegionMilitaryDetailsFormController::Parameters LegionMilitaryDetailsFormController::Sample() {
  Msg::PbLegion legion = LegionFormController::Sample();
  legion.BattlePower = 48200;
  legion.Armies.push_back(Msg::PbLegionArmy({.UserId = 3,
                                             .UserName = "Bellamy Rook",
                                             .UserAvatar = 1,
                                             .Heroes = {3},
                                             .Soldiers = {101, 302},
                                             .SoldierCounts = {300, 200},
                                             .Arrived = false}));
  // The counts are fields of their own and do not follow the vector, so they are raised by hand:
  // 1200 and the new fleet's 500 make 1700.
  legion.ArmiesCount = 2;
  legion.SoldiersCount = 1700;
  return legion;
}

}  // namespace velmora
