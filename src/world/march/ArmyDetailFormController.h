#pragma once

#include <vector>

#include "base/OrderedMap.h"
#include "ui/UIFormController.h"

namespace velmora {

class HeroAvatarTemplate;
class SoldiersGroupTemp;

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

  std::vector<Ref<HeroAvatarTemplate>> m_HeroesList;
  std::vector<Ref<SoldiersGroupTemp>> m_SoldiersGroupList;
};

}  // namespace velmora
