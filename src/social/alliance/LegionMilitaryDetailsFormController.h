#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "messages/Legion.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/social/LegionMilitaryDetails.h"

namespace velmora {

class CommonTab;

class LegionMilitaryDetailsFormController : public UGuiFormController {
 public:
  using Self = LegionMilitaryDetailsFormController;
  using Parameters = Msg::PbLegion;
  static Parameters Sample();

  // The fleets with the most captains first, and among equals the lower user id.
  static std::vector<Msg::PbLegionArmy> SortedArmies(const Msg::PbLegion& legion);
  // The soldiers of all fleets added up by soldier row: the higher level first, and within a level the lower type.
  static std::vector<std::pair<int, int>> SoldierTotals(const std::vector<Msg::PbLegionArmy>& armies);
  // A kind's share of the rally's soldiers, as a percentage with two decimals; nothing of a rally without soldiers.
  static std::string Proportion(int total, int combatants);

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  // A fleet and its captains' pictures, one a cell of its own list.
  class ArmyRow : public ListRow {
   public:
    explicit ArmyRow(ListCell& cell);
    void Show(const Msg::PbLegionArmy& army);

   private:
    void FillHero(ListCell& mount, int index);

    ShortList<> m_Heroes;
    std::vector<int> m_HeroIds;
    LegionMilitaryDetailsView::HeroesTemplateView m_View;  // the elements of its pattern, bound once
  };

  void OnTabSwitch(const CommonTab& tab);
  void FillArmy(ArmyRow& row, int index);
  void FillSoldiers(ListCell& row, int index);

  int m_Combatants = 0;
  std::vector<Msg::PbLegionArmy> m_Armies;
  std::vector<std::pair<int, int>> m_Soldiers;
  ShortList<ArmyRow> m_ArmyRows;
  ShortList<> m_SoldierRows;
  LegionMilitaryDetailsView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
