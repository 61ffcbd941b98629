#include "base/Format.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRConferringcomposeitem.h"
#include "data/rows/DRConferringneeditem.h"
#include "data/rows/DRMainhero.h"
#include "data/rows/DRSlgprop.h"
#include "heroes/heroes/HeroIntensifyFormController.h"
#include "models/heroes/UserHeros.h"
#include "models/support/ModelFixture.h"
#include "panels/support/ScreenFixture.h"

namespace velmora {
namespace {

class HeroIntensifyComposeTest : public ModelFixture {
 protected:
  HeroIntensifyComposeTest() {
    // Each material is made from the other: a chain that would never end.
    m_Tables.Set<DRSlgprop>("#Id\tName\tComposeTempletId\n9001\tRope\t12\n9002\tTar\t11");
    m_Tables.Set<DRConferringcomposeitem>("#Id\tconferringComposeItem\n11\t9001,2\n12\t9002,3");
    LogIn();
  }
};

TEST_F(HeroIntensifyComposeTest, ARecipeThatLeadsBackToItselfIsShortWithoutEndlessLooking) {
  EXPECT_FALSE(HeroIntensifyFormController::CheckComposeEnough(11, true));
  EXPECT_FALSE(HeroIntensifyFormController::CheckComposeEnough(12, false));
  Push("NsItemsChange slgProps { id: 9002 count: 3 operateType: 1 }");
  EXPECT_TRUE(HeroIntensifyFormController::CheckComposeEnough(11, true));
  EXPECT_FALSE(HeroIntensifyFormController::CheckComposeEnough(11, false));
}

class HeroIntensifyStageTest : public ScreenFixture {};

// With every piece of the stage worn, a hero below the stage's level is told the level he must reach first.
TEST_F(HeroIntensifyStageTest, AHeroBelowTheStagesLevelIsToldTheLevelToReach) {
  const auto hero = Get<UserHeros>().HerosDict().begin()->second;
  const auto stage = TableMgr::GetDataRow<DRConferringneeditem>(hero->ConferringId);
  ASSERT_GT(stage->NeedLevel, 1);
  hero->Equips.clear();
  for (const int piece : stage->NeedItem) {
    if (piece > 0) hero->Equips.push_back(piece);
  }
  hero->Level = stage->NeedLevel - 1;
  Open(UIFormId::HeroIntensify, HeroIntensifyFormController::Parameters{hero->TableId});
  const auto card = TableMgr::GetDataRow<DRAvatarcards>(TableMgr::GetDataRow<DRMainhero>(hero->TableId)->Avatarid);
  m_Player.ExpectText("HeroIntensify/EquipAll",
                      Format("{0} must reach level {1} first.", card->Name.ToString(), stage->NeedLevel));
}

// A hero at exactly the stage's level may have the title conferred.
TEST_F(HeroIntensifyStageTest, AHeroAtTheStagesLevelMayHaveTheTitleConferred) {
  const auto hero = Get<UserHeros>().HerosDict().begin()->second;
  const auto stage = TableMgr::GetDataRow<DRConferringneeditem>(hero->ConferringId);
  hero->Equips.clear();
  for (const int piece : stage->NeedItem) {
    if (piece > 0) hero->Equips.push_back(piece);
  }
  hero->Level = stage->NeedLevel;
  Open(UIFormId::HeroIntensify, HeroIntensifyFormController::Parameters{hero->TableId});
  m_Player.ExpectText("HeroIntensify/LabBtn", "Confer the title");
  m_Player.ExpectVisible("HeroIntensify/BtnCefeng");
}

}  // namespace
}  // namespace velmora
