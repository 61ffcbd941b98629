// The fleet's formation: which of its heroes' skills can fire, and what a fleet without heroes shows.
#include <gtest/gtest.h>

#include <vector>

#include "models/heroes/UserHeros.h"
#include "panels/support/ScreenFixture.h"
#include "ui/ids/world/March.h"
#include "world/march/BattleFormationFormController.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using BattleFormationTest = ScreenFixture;

// Skills fire in the fleet's order until their chances make a whole. Each hero's fifth star (startemplate.txt, the
// hero's id and 05) fights with a skill of 30%: the first four come to 120%, so the fifth hero's skill never fires
// and is listed apart, masked: Brother Anselm's Last Rites.
TEST_F(BattleFormationTest, TheSkillsPastAWholeChanceAreListedApart) {
  const std::vector<int> fleet{1, 2, 3, 4, 5};
  for (const int id : fleet) {
    const auto hero = Get<UserHeros>().GetHeroDataById(id);
    ASSERT_TRUE(hero) << id;
    hero->StarTempId = id * 100 + 5;
  }
  Open(UIFormId::BattleFormation, BattleFormationFormController::Parameters(fleet));
  // Each list has its heading first.
  m_Player.ExpectRows("BattleFormation/Trigger", 5);
  m_Player.ExpectHidden("BattleFormation/Trigger/#5/Mask");
  m_Player.ExpectVisible("BattleFormation/NotTrigger");
  m_Player.ExpectRows("BattleFormation/NotTrigger", 2);
  m_Player.ExpectVisible("BattleFormation/NotTrigger/#2/Mask");
  m_Player.ExpectText("BattleFormation/NotTrigger/#2/LabName", "Last Rites (Brother Anselm)");
}

// A fleet of no heroes has no skills to list, and says that it has none.
TEST_F(BattleFormationTest, AFleetWithoutHeroesSaysSo) {
  Open(UIFormId::BattleFormation, BattleFormationFormController::Parameters());
  m_Player.ExpectVisible("BattleFormation/NotHaveHero");
  m_Player.ExpectHidden("BattleFormation/HaveHero");
  m_Player.ExpectText("BattleFormation/HeroNum", "Heroes: 0/0");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
