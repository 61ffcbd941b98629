#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "messages/Legion.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/social/LegionArmyHeroes.h"

namespace velmora {

// The captains of one fleet of a rally, by their hero rows.
class LegionArmyHeroesFormController : public UGuiFormController {
 public:
  using Self = LegionArmyHeroesFormController;
  using Parameters = std::vector<int32_t>;
  static Parameters Sample() { return {1, 2, 3}; }

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  void FillHero(ListCell& cell, int index);

  Parameters m_Heroes;
  ShortList<> m_Cells;
  LegionArmyHeroesView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
