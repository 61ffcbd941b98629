#include <cstdlib>
#include <string>
#include <vector>

#include "base/Format.h"
#include "base/Strings.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRHerolevelup.h"
#include "data/rows/DRMainhero.h"
#include "data/rows/DRMainlord.h"
#include "data/rows/DRSlgskill.h"
#include "data/rows/DRStartemplate.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "heroes/HeroCardIds.h"
#include "heroes/heroes/HeroDetailsFormController.h"
#include "models/heroes/UserHeros.h"
#include "models/player/UserInfo.h"
#include "panels/support/ScreenFixture.h"
#include "ui/forms/UIForm.h"
#include "ui/ids/heroes/Heroes.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class HeroDetailsTest : public hero_card_ids::Fixture {
 protected:
  void OpenAt(int heroId, std::vector<int> heroes) {
    Open(UIFormId::HeroDetails,
         HeroDetailsFormController::Parameters{
             .HeroId = heroId, .HeroList = std::move(heroes), .OpenType = OpenHeroDetailType::HeroList});
  }

  static std::string NameOf(int heroId) {
    return TableMgr::GetDataRow<DRAvatarcards>(TableMgr::GetDataRow<DRMainhero>(heroId)->Avatarid)->Name.ToString();
  }
};

// Paging goes on from the hero that the view opened at, whichever place of the list that is.
TEST_F(HeroDetailsTest, PagingGoesOnFromTheHeroItOpenedAt) {
  std::vector<int> heroes;
  for (const auto& [id, hero] : Get<UserHeros>().HerosDict()) heroes.push_back(hero->TableId);
  ASSERT_GE(heroes.size(), 3u);
  heroes.resize(3);
  OpenAt(heroes[1], heroes);
  m_Player.ExpectText("HeroDetails/HeroName", NameOf(heroes[1]));
  m_Player.Tap("HeroDetails/RightBtn");
  m_Player.ExpectText("HeroDetails/HeroName", NameOf(heroes[2]));
}

// The arrows page through the list the view was opened with: a list of one hero has nothing to page to.
TEST_F(HeroDetailsTest, OnlyAListOfTwoOrMoreHeroesCanBePaged) {
  std::vector<int> heroes;
  for (const auto& [id, hero] : Get<UserHeros>().HerosDict()) heroes.push_back(hero->TableId);
  ASSERT_GE(heroes.size(), 2u);
  for (const size_t count : {1u, 2u}) {
    SCOPED_TRACE(count);
    OpenAt(heroes[0], std::vector<int>(heroes.begin(), heroes.begin() + static_cast<std::ptrdiff_t>(count)));
    for (const char* arrow : {"HeroDetails/LeftBtn", "HeroDetails/RightBtn"}) {
      if (count > 1) {
        m_Player.ExpectVisible(arrow);
      } else {
        m_Player.ExpectHidden(arrow);
      }
    }
    UIExtension::CloseUIForm(UIFormId::HeroDetails);
    m_Player.WaitClosed("HeroDetails");
  }
}

// The hero's figure is drawn above her screen, and stays above it when the screen's depth changes: here the list
// beneath it closes.
TEST_F(HeroDetailsTest, TheHerosFigureIsDrawnAboveHerScreenAtEveryDepth) {
  const auto hero = Get<UserHeros>().HerosDict().begin()->second;
  Open(UIFormId::HeroList);
  OpenAt(hero->TableId, {hero->TableId});
  const auto screenOrder = [] {
    return UIExtension::GetUIFormByTableId(UIFormId::HeroDetails)->Object()->GetComponent<Canvas>()->SortingOrder();
  };
  for (const bool listClosed : {false, true}) {
    SCOPED_TRACE(listClosed);
    if (listClosed) {
      const int before = screenOrder();
      UIExtension::CloseUIForm(UIFormId::HeroList);
      m_Player.WaitClosed("HeroList");
      ASSERT_NE(screenOrder(), before);
    }
    m_Player.Advance(1);
    const auto renderers = m_Player.Find("HeroDetails/Hero_Img")->GetComponentsInChildren<Renderer>();
    ASSERT_FALSE(renderers.empty());
    for (const auto& renderer : renderers) EXPECT_GT(renderer->SortingOrder(), screenOrder());
  }
}

// At the last star of its chain a hero shows the tokens it holds, with no next star to reach.
TEST_F(HeroDetailsTest, AtItsLastStarAHeroShowsItsTokensWithNothingToReach) {
  const auto hero = Get<UserHeros>().HerosDict().begin()->second;
  auto star = TableMgr::GetDataRow<DRStartemplate>(hero->StarTempId);
  while (star->NextId > 0) star = TableMgr::GetDataRow<DRStartemplate>(star->NextId);
  Server(Format("item {0} 7", star->ItemId));
  hero->StarTempId = star->Id;
  OpenAt(hero->TableId, {hero->TableId});
  m_Player.ExpectText("HeroDetails/StarFragmentNumber", "7");
  m_Player.ExpectText("HeroDetails/LabStarUp", "Every star");
}

// A star raised lights one glow for each star the hero now has, and the glows past them stay dark.
TEST_F(HeroDetailsTest, ARaisedStarLightsAGlowForEachStarTheHeroNowHas) {
  constexpr int kGlows = 5;
  const auto hero = Get<UserHeros>().HerosDict().begin()->second;
  const auto next =
      TableMgr::GetDataRow<DRStartemplate>(TableMgr::GetDataRow<DRStartemplate>(hero->StarTempId)->NextId);
  // A star of the middle of the chain, whose buff skill is some other figure than its star.
  ASSERT_TRUE(next->Star > 1 && next->Star < kGlows && next->BuffSkill != next->Star);
  Server(Format("item {0} {1}", next->ItemId, next->ItemNum));
  OpenAt(hero->TableId, {hero->TableId});
  m_Player.Tap("HeroDetails/StarBtn");
  m_Player.ExpectVisible("HeroDetails/Stars_dh");
  for (int glow = 1; glow <= kGlows; ++glow) {
    SCOPED_TRACE(glow);
    EXPECT_EQ(m_Player.Find(Format("HeroDetails/Stardh{0}", glow))->ActiveSelf(), glow <= next->Star);
  }
  // The show ends once each lit glow has burst, and the glows go with it.
  m_Player.ExpectHidden("HeroDetails/Stars_dh");
}

// What a hero's titles add stands beside each figure from one point up, and nothing stands beside a figure they do
// not raise.
TEST_F(HeroDetailsTest, AFigureShowsWhatTitlesAddFromOnePointUp) {
  const auto hero = Get<UserHeros>().HerosDict().begin()->second;
  const auto row = TableMgr::GetDataRow<DRMainhero>(hero->TableId);
  hero->AttributesExt = {0, 1, 2};
  OpenAt(hero->TableId, {hero->TableId});
  m_Player.ExpectText("HeroDetails/HP_Number", Format("{0}", row->Blood));
  m_Player.ExpectText("HeroDetails/Attack_Number", Format("{0}  +1 ", row->Achieve));
  m_Player.ExpectText("HeroDetails/Intelligence_Number", Format("{0}  +2 ", row->Intel));
  // The command that the hero's level gives a hero of his grade.
  const auto grade = TableMgr::GetDataRow<DRAvatarcards>(row->Avatarid)->UR;
  const int command = TableMgr::GetDataRow<DRHerolevelup>(hero->Level)->Command.at(grade - 1);
  ASSERT_LT(command, 1000);
  m_Player.ExpectText("HeroDetails/LabCommander", Format("{0}", command));
}

// A title's deed names the land drawn for it, which is no stage's id: the title taken last reads its own stage's
// nobility with the land drawn for it, and the one being prepared lists its pieces with the land drawn for it now.
// Before a land is drawn (0), the deed adds nothing to either.
TEST_F(HeroDetailsTest, TheTitlesNameTheLandsDrawnForThemBesideTheirStagesPieces) {
  const auto hero = Get<UserHeros>().HerosDict().begin()->second;
  struct Case {
    int Land;
    const char* Taken;
    const char* Prepared;
  };
  // The first stage's nobility piece is of grade 2, a baronet; land 3 is a lieutenant's. The second stage: its crest,
  // its baton, its deed as land 4 and its patent.
  for (const Case& each : {Case{0, "Baronet", "Copper Crest, Copper Baton, Copper Patent"},
                           Case{3, "Lieutenant Baronet", "Copper Crest, Copper Baton, Lieutenant, Copper Patent"},
                           Case{4, "Commander Baronet", "Copper Crest, Copper Baton, Commander, Copper Patent"}}) {
    SCOPED_TRACE(each.Land);
    hero->LastConferringId = 1;
    hero->LastTitleDeepRandom = each.Land;
    hero->ConferringId = 2;
    hero->TitleDeepRandom = each.Land;
    OpenAt(hero->TableId, {hero->TableId});
    m_Player.ExpectText("HeroDetails/ConferName", each.Taken);
    m_Player.ExpectText("HeroDetails/LabConferInfo", each.Prepared);
    UIExtension::CloseUIForm(UIFormId::HeroDetails);
    m_Player.WaitClosed("HeroDetails");
  }
}

// The tutorial's step shows the level that it names, ahead of the hero's own.
TEST_F(HeroDetailsTest, TheTutorialsStepShowsTheLevelItNames) {
  const auto hero = Get<UserHeros>().HerosDict().begin()->second;
  OpenAt(hero->TableId, {hero->TableId});
  UIExtension::GetUIFormByTableId(UIFormId::HeroDetails)
      ->ControllerAs<HeroDetailsFormController>()
      ->OnGuideEnter("HeroLevel_7");
  m_Player.ExpectText("HeroDetails/LabLv", "Lv.7");
}

// A star may list more sea skills than the view has places. The first two take the two places, of this star and of
// the next alike, and the third stands nowhere.
TEST_F(HeroDetailsTest, AStarOfThreeSeaSkillsShowsTheFirstTwoInTheirPlaces) {
  const std::vector<int> sea = {101, 253, 401};
  const auto hero = Get<UserHeros>().HerosDict().begin()->second;
  const int star = hero->StarTempId;
  const int next = TableMgr::GetDataRow<DRStartemplate>(star)->NextId;
  ASSERT_GT(next, 0);
  constexpr size_t kSeaColumn = 7;
  std::string table;
  for (const auto& line : Split(SampleTable("startemplate.txt"), '\n')) {
    auto cells = Split(line, '\t');
    const int id = line.empty() || line[0] == '#' ? 0 : std::atoi(cells[0].c_str());
    if (id == star || id == next) cells.at(kSeaColumn) = Format("{0}|{1}|{2}", sea[0], sea[1], sea[2]);
    table += Join(cells, "\t") + "\n";
  }
  SetTable<DRStartemplate>(table);
  OpenAt(hero->TableId, {hero->TableId});
  const auto name = [](int skill) { return TableMgr::GetDataRow<DRSlgskill>(skill)->Skillname.ToString(); };
  const char* places[] = {"HeroDetails/SkillItem", "HeroDetails/SkillItem2"};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(places[i]);
    m_Player.Tap(Format("{0}/SkillItem", places[i]));
    m_Player.ExpectText(Format("{0}/SkillTipsName", places[i]), name(sea[i]));
    m_Player.ExpectText(Format("{0}/NextSkillName", places[i]), name(sea[i]));
    m_Player.ExpectHidden(Format("{0}/Lock", places[i]));
    m_Player.Tap(Format("{0}/SkillItem", places[i]));
  }
}

// Training opens for a hero below the level that the admiral's level allows, and at that level it is refused.
TEST_F(HeroDetailsTest, TrainingStopsAtTheAdmiralsCapAndNotBelowIt) {
  const auto hero = Get<UserHeros>().HerosDict().begin()->second;
  const int cap = TableMgr::GetDataRow<DRMainlord>(Get<UserInfo>().UserLevel)->HeroLevel;
  hero->Level = cap - 1;
  OpenAt(hero->TableId, {hero->TableId});
  m_Player.Tap("HeroDetails/Train");
  m_Player.WaitOpen("HeroTrain");
  UIExtension::CloseUIForm(UIFormId::HeroTrain);
  m_Player.WaitClosed("HeroTrain");
  hero->Level = cap;
  m_Player.Tap("HeroDetails/Train");
  m_Player.ExpectText("Toast/Text", "Raise your admiral's level before training this hero further.");
  EXPECT_FALSE(IsOpen(UIFormId::HeroTrain));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
