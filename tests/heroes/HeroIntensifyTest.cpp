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

// A silver piece is made of three copper ones, and each copper one of two guild seals. A tap on a material shows how
// that material is made in the middle, a tap on the middle goes back to the piece it was for, and a material that is
// made of nothing shows where it is found.
TEST_F(HeroIntensifyStageTest, AMaterialShowsHowItIsMadeAndTheMiddleGoesBack) {
  const auto hero = Get<UserHeros>().HerosDict().begin()->second;
  constexpr int kSilverStage = 3;
  hero->ConferringId = kSilverStage;
  hero->Equips.clear();
  hero->Level = TableMgr::GetDataRow<DRConferringneeditem>(kSilverStage)->NeedLevel;
  Server("item 4114 0");
  Server("item 4104 1");
  Server("item 4100 2");
  Open(UIFormId::HeroIntensify, HeroIntensifyFormController::Parameters{hero->TableId});
  m_Player.Tap("HeroIntensify/CostGroup/#4");
  m_Player.ExpectText("HeroIntensify/CenterSlot/#1/LabNum", "0/1");
  m_Player.ExpectText("HeroIntensify/ComposeGroup/#1/LabNum", "1/3");

  // Down to the copper baton: three are needed, one is held, and its seals are all there.
  m_Player.Tap("HeroIntensify/ComposeGroup/#1");
  m_Player.ExpectText("HeroIntensify/CenterSlot/#1/LabNum", "1/3");
  m_Player.ExpectText("HeroIntensify/ComposeGroup/#1/LabNum", "2/2");

  // Back up to the silver baton, one needed, none held.
  m_Player.Advance(1.0f);
  m_Player.Tap("HeroIntensify/CenterSlot/#1");
  m_Player.ExpectText("HeroIntensify/CenterSlot/#1/LabNum", "0/1");
  m_Player.ExpectText("HeroIntensify/ComposeGroup/#1/LabNum", "1/3");

  // A seal is made of nothing: the way it is found opens.
  m_Player.Advance(1.0f);
  m_Player.Tap("HeroIntensify/ComposeGroup/#1");
  m_Player.Advance(1.0f);
  m_Player.Tap("HeroIntensify/ComposeGroup/#1");
  m_Player.ExpectText("ItemGetWay/ItemNameLab", "Guild Seal");
}

}  // namespace
}  // namespace velmora
