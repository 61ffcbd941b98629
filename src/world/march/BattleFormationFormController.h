#pragma once

#include <vector>

#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/world/BattleFormation.h"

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
  void OnClose(const UserData& userData) override;

 private:
  // A hero's card and battle skill.
  struct SkillLine {
    const DRAvatarcards* Card = nullptr;
    const DRSlgskill* Skill = nullptr;
  };

  // A line of either list, with the hero pattern's elements.
  struct HeroRow : ListRow {
    explicit HeroRow(ListCell& cell) : ListRow(cell) { View.Bind(RC()); }
    BattleFormationView::HeroView View;
  };

  void ShowHeroInfo(const std::vector<int>& heroIds);
  static void FillLine(HeroRow& row, const SkillLine& line, bool locked);

  // The skills that can trigger, and those too late in line to.
  std::vector<SkillLine> m_Triggered;
  std::vector<SkillLine> m_Locked;
  ShortList<HeroRow> m_TriggeredList;
  ShortList<HeroRow> m_LockedList;
  BattleFormationView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
