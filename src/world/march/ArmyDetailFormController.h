#pragma once

#include <vector>

#include "base/OrderedMap.h"
#include "messages/Forward.h"
#include "panels/army/ArmyDetailRows.h"
#include "ui/UIFormController.h"
#include "views/world/ArmyDetail.h"

namespace velmora {

// The heroes and soldiers of one fleet, as they were when the form opened.
class ArmyDetailFormController : public UGuiFormController {
 public:
  using Self = ArmyDetailFormController;

  struct Parameters {
    std::vector<int> Heroes;
    // Counts by soldier id.
    OrderedMap<int, int> Soldiers;
  };
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  void ShowHeroes(const std::vector<int>& heroes);
  void ShowSoldiers(const OrderedMap<int, int>& soldiers);
  void ClickHeroesHandler();

  std::vector<int> m_Heroes;
  std::vector<std::pair<Msg::ESoldierType, OrderedMap<int, int>>> m_Groups;
  ShortList<HeroAvatarRow> m_HeroRows;
  ShortList<SoldiersGroupRow> m_GroupRows;
  ArmyDetailView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
