#include <algorithm>
#include <string>

#include "base/Format.h"
#include "base/Strings.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRConferringcomposeitem.h"
#include "data/rows/DRConferringneeditem.h"
#include "data/rows/DRMainhero.h"
#include "data/rows/DRSlgprop.h"
#include "engine/scene/Screen.h"
#include "heroes/HeroCardIds.h"
#include "heroes/heroes/HeroIntensifyFormController.h"
#include "models/heroes/UserHeros.h"
#include "models/player/UserBagModel.h"
#include "models/support/ModelFixture.h"
#include "panels/support/ScreenFixture.h"
#include "ui/UIExtension.h"
#include "ui/ids/heroes/Heroes.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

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

class HeroIntensifyStageTest : public hero_card_ids::Fixture {
 protected:
  // The sample makes each title piece by a recipe of its own id. Here the recipes have ids of their own, so that a
  // piece's id read where its recipe's is meant, or the other way round, shows.
  void GiveRecipesIdsOfTheirOwn() {
    std::string items = SampleTable("slgprop.txt");
    std::string recipes = SampleTable("conferringcomposeitem.txt");
    for (const int tier : {4100, 4110}) {
      for (int piece = tier + 1; piece <= tier + 4; ++piece) {
        items = ReplaceAll(items, Format("\t{0}\n", piece), Format("\t{0}\n", piece + kRecipeOffset));
        recipes = ReplaceAll(recipes, Format("\n{0}\t", piece), Format("\n{0}\t", piece + kRecipeOffset));
      }
    }
    SetTable<DRSlgprop>(items);
    SetTable<DRConferringcomposeitem>(recipes);
    ASSERT_EQ(TableMgr::GetDataRow<DRSlgprop>(4114)->ComposeTempletId, 4114 + kRecipeOffset);
  }

  static Ref<HeroData> HeroAtStage(int stage) {
    const auto hero = Get<UserHeros>().HerosDict().begin()->second;
    hero->ConferringId = stage;
    hero->Equips.clear();
    hero->Level = TableMgr::GetDataRow<DRConferringneeditem>(stage)->NeedLevel;
    return hero;
  }

  static constexpr int kRecipeOffset = 5000;
  // The colour of a count held short of its need.
  static constexpr const char* kShort = "#E0584A";
  // A height on the screen above the dialog's window, where only the shade lies.
  static constexpr float kAboveTheWindow = 60;
};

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

// A hero at exactly the stage's level may have the title conferred. The pieces are made by recipes of ids of their
// own, so that what a worn piece gives is read from its own attributes and not from those of its recipe's id.
TEST_F(HeroIntensifyStageTest, AHeroAtTheStagesLevelMayHaveTheTitleConferred) {
  GiveRecipesIdsOfTheirOwn();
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
  // What the worn pieces give: health from the deed and the crest, wit from the patent, attack from the baton.
  m_Player.ExpectText("HeroIntensify/LabHp", "10");
  m_Player.ExpectText("HeroIntensify/LabWit", "5");
  m_Player.ExpectText("HeroIntensify/LabAttack", "5");
}

// A hero who wears no piece of the stage yet has no line of what the worn pieces give, and the first piece put on
// brings the line with what it gives alone.
TEST_F(HeroIntensifyStageTest, TheLineOfWhatIsWornShowsOnlyOnceAPieceIsWorn) {
  const auto hero = HeroAtStage(Get<UserHeros>().HerosDict().begin()->second->ConferringId);
  Open(UIFormId::HeroIntensify, HeroIntensifyFormController::Parameters{hero->TableId});
  m_Player.ExpectHidden("HeroIntensify/WornRow");
  UIExtension::CloseUIForm(UIFormId::HeroIntensify);
  m_Player.WaitClosed("HeroIntensify");

  const auto stage = TableMgr::GetDataRow<DRConferringneeditem>(hero->ConferringId);
  const auto piece = std::ranges::find_if(stage->NeedItem, [](int id) { return id > 0; });
  ASSERT_NE(piece, stage->NeedItem.end());
  hero->Equips.push_back(*piece);
  Open(UIFormId::HeroIntensify, HeroIntensifyFormController::Parameters{hero->TableId});
  m_Player.ExpectVisible("HeroIntensify/WornRow");
}

// A silver piece is made of three copper ones, and each copper one of two guild seals. A tap on a material shows how
// that material is made in the middle, a tap on the middle goes back to the piece it was for, and a material that is
// made of nothing shows where it is found.
TEST_F(HeroIntensifyStageTest, AMaterialShowsHowItIsMadeAndTheMiddleGoesBack) {
  GiveRecipesIdsOfTheirOwn();
  constexpr int kSilverStage = 3;
  const auto hero = HeroAtStage(kSilverStage);
  Server("item 4114 0");
  Server("item 4104 1");
  Server("item 4100 2");
  Open(UIFormId::HeroIntensify, HeroIntensifyFormController::Parameters{hero->TableId});
  m_Player.Tap("HeroIntensify/CostGroup/#4");
  m_Player.ExpectText("HeroIntensify/CenterSlot/#1/LabNum", "0/1");
  m_Player.ExpectText("HeroIntensify/ComposeGroup/#1/LabNum", "1/3");
  // A material held short of the need reads in the colour of a lack; one held exactly as needed reads plainly.
  m_Player.ExpectTint("HeroIntensify/ComposeGroup/#1/LabNum", kShort);

  // Down to the copper baton: three are needed, one is held, and its seals are all there.
  m_Player.Tap("HeroIntensify/ComposeGroup/#1");
  m_Player.ExpectText("HeroIntensify/CenterSlot/#1/LabNum", "1/3");
  m_Player.ExpectText("HeroIntensify/ComposeGroup/#1/LabNum", "2/2");
  m_Player.ExpectTint("HeroIntensify/ComposeGroup/#1/LabNum", "#FFFFFF");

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

// A piece whose materials are held is made by a tap, and then put on: each by the piece's own id.
TEST_F(HeroIntensifyStageTest, APieceIsMadeAndPutOnByItsOwnId) {
  GiveRecipesIdsOfTheirOwn();
  const auto hero = HeroAtStage(1);
  constexpr int kBaton = 4104;
  Server(Format("item {0} 0", kBaton));
  Server("item 4100 2");
  Open(UIFormId::HeroIntensify, HeroIntensifyFormController::Parameters{hero->TableId});
  m_Player.Tap("HeroIntensify/CostGroup/#4");
  m_Player.ExpectText("HeroIntensify/LabBtn", "Make");
  // What the baton gives is read from its own attributes, not from those of its recipe's id.
  m_Player.ExpectText("HeroIntensify/LabAddAttack", "+5");
  m_Player.Tap("HeroIntensify/BtnEquip");
  m_Player.Advance(1.0f);
  EXPECT_EQ(Get<UserBagModel>().GetItemNumById(kBaton), 1);
  EXPECT_EQ(Get<UserBagModel>().GetItemNumById(4100), 0);
  m_Player.ExpectText("HeroIntensify/LabBtn", "Put on");
  // Held and needed, the baton no longer shows how it is made.
  m_Player.ExpectHidden("HeroIntensify/Compose");
  m_Player.Tap("HeroIntensify/BtnEquip");
  m_Player.Advance(1.0f);
  EXPECT_TRUE(hero->HasEquip(kBaton));
}

// A piece that no recipe makes is found elsewhere: its button says so and opens the ways to find that very piece.
TEST_F(HeroIntensifyStageTest, APieceThatNoRecipeMakesOpensTheWaysToFindIt) {
  const std::string sample = SampleTable("slgprop.txt");
  const std::string items = ReplaceAll(sample, "\t4103\t\t\t4103\n", "\t4103\t\t\t0\n");
  ASSERT_NE(items, sample);
  SetTable<DRSlgprop>(items);
  const auto hero = HeroAtStage(1);
  Server("item 4103 0");
  Open(UIFormId::HeroIntensify, HeroIntensifyFormController::Parameters{hero->TableId});
  m_Player.Tap("HeroIntensify/CostGroup/=Crest/..");
  m_Player.ExpectText("HeroIntensify/LabBtn", "Find");
  m_Player.Tap("HeroIntensify/BtnEquip");
  m_Player.WaitOpen("ItemGetWay");
  m_Player.ExpectText("ItemGetWay/ItemNameLab", "Copper Crest");
}

// With no seals to make more, a piece held once is offered to be put on, and a piece not held is marked short.
TEST_F(HeroIntensifyStageTest, APieceHeldOnceIsOfferedAndOneNotHeldIsShort) {
  const auto hero = HeroAtStage(1);
  Server("item 4100 0");
  Server("item 4103 0");
  Server("item 4104 1");
  Open(UIFormId::HeroIntensify, HeroIntensifyFormController::Parameters{hero->TableId});
  const struct {
    const char* cell;
    bool offered;
  } cases[] = {{"HeroIntensify/CostGroup/=Baton/..", true}, {"HeroIntensify/CostGroup/=Crest/..", false}};
  for (const auto& [cell, offered] : cases) {
    SCOPED_TRACE(cell);
    const std::string add = std::string(cell) + "/CanAdd", shortMark = std::string(cell) + "/CanNot";
    if (offered) {
      m_Player.ExpectVisible(add);
      m_Player.ExpectHidden(shortMark);
    } else {
      m_Player.ExpectHidden(add);
      m_Player.ExpectVisible(shortMark);
    }
  }
}

// A tap on the shade around the dialog closes it, as its close button does.
TEST_F(HeroIntensifyStageTest, ATapOnTheShadeAroundTheDialogClosesIt) {
  Open(UIFormId::HeroIntensify, HeroIntensifyFormController::Parameters{HeroAtStage(1)->TableId});
  m_Player.ExpectVisible("HeroIntensify/BlackBg");
  m_Player.TapAt({Screen::Width() * 0.5f, kAboveTheWindow});
  m_Player.WaitClosed("HeroIntensify");
}

// A recipe may have the first id of all: the piece it makes still lists its materials and offers to be made.
TEST_F(HeroIntensifyStageTest, APieceMadeByTheRecipeOfTheFirstIdListsItsMaterials) {
  constexpr int kBaton = 4104;
  const std::string items = ReplaceAll(SampleTable("slgprop.txt"), Format("\t{0}\n", kBaton), "\t1\n");
  const std::string recipes = ReplaceAll(SampleTable("conferringcomposeitem.txt"), Format("\n{0}\t", kBaton), "\n1\t");
  SetTable<DRSlgprop>(items);
  SetTable<DRConferringcomposeitem>(recipes);
  ASSERT_EQ(TableMgr::GetDataRow<DRSlgprop>(kBaton)->ComposeTempletId, 1);
  ASSERT_TRUE(TableMgr::FindDataRow<DRConferringcomposeitem>(1));
  const auto hero = HeroAtStage(1);
  Server(Format("item {0} 0", kBaton));
  Server("item 4100 2");
  Open(UIFormId::HeroIntensify, HeroIntensifyFormController::Parameters{hero->TableId});
  m_Player.Tap("HeroIntensify/CostGroup/=Baton/..");
  // Two guild seals make the baton, and both are held.
  m_Player.ExpectText("HeroIntensify/ComposeGroup/#1/LabNum", "2/2");
  m_Player.ExpectText("HeroIntensify/LabBtn", "Make");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
