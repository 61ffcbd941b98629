#pragma once

#include <vector>

#include "ui/UIFormController.h"

namespace velmora {

struct DRAvatarcards;
struct DRSlgskill;

// What a fleet's heroes add up to, and which of their skills can trigger. Its user data is the vector of their ids.
class BattleFormationFormController : public UGuiFormController {
 public:
  using Parameters = std::vector<int>;
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  void ShowHeroInfo(const std::vector<int>& heroIds);
  void AddHeroFormation(const DRAvatarcards& card, const DRSlgskill& skill, bool locked);
};

}  // namespace velmora
