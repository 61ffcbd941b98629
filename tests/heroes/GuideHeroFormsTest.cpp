#include <tuple>

#include "base/Format.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "data/LootResult.h"
#include "data/TableMgr.h"
#include "data/rows/DRMainhero.h"
#include "engine/ui/RectTransform.h"
#include "heroes/heroes/GuideHeroGetFormController.h"
#include "heroes/heroes/GuideHeroTrainFormController.h"
#include "heroes/heroes/HeroGetFormController.h"
#include "models/heroes/HeroScreenParams.h"
#include "models/heroes/UserHeros.h"
#include "panels/support/ScreenFixture.h"
#include "ui/UIExtension.h"
#include "ui/ids/heroes/Heroes.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

constexpr int kTrainingYarn = 4001;

class GuideHeroGetTest : public ScreenFixture {
 protected:
  static GuideHeroGetFormController& Form() {
    return dynamic_cast<GuideHeroGetFormController&>(
        UIExtension::GetUIFormByTableId(UIFormId::GuideHeroGet)->Controller());
  }
};

TEST_F(GuideHeroGetTest, ConfirmingShowsTheSecondHeroAndCloseTakesItAwayWithoutARequest) {
  CountSent("any");
  Open(UIFormId::GuideHeroGet, GuideHeroGetParam{23});
  m_Player.ExpectText("GuideHeroGet/HeroName", "Rook Tallow");
  Form().OnGuideTouch("touch_HeroGet_confirm");
  m_Player.Advance(1);
  m_Player.ExpectText("GuideHeroGet/HeroName", "Lark Ashby");
  Shot("guide-hero-get");
  Form().OnGuideTouch("touch_HeroGet_close");
  m_Player.WaitClosed("GuideHeroGet");
  // Opened with nothing, as the staged scene does, it shows the first hero.
  Open(UIFormId::GuideHeroGet);
  m_Player.ExpectText("GuideHeroGet/HeroName", "Rook Tallow");
  m_Player.Tap("GuideHeroGet/BtnOk");
  m_Player.WaitClosed("GuideHeroGet");
  // A tap on the shade around the hero closes the reveal too.
  Open(UIFormId::GuideHeroGet);
  m_Player.TapAt({540, 40});
  m_Player.WaitClosed("GuideHeroGet");
  EXPECT_EQ(CountSent("any"), 0);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class GuideHeroTrainTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    m_Hero = Get<UserHeros>().HerosDict().begin()->second;
  }

  static GuideHeroTrainFormController& Form() {
    return dynamic_cast<GuideHeroTrainFormController&>(
        UIExtension::GetUIFormByTableId(UIFormId::GuideHeroTrain)->Controller());
  }
  std::string Shown(const std::string& element) { return TextOf(m_Player.Find("GuideHeroTrain/" + element)); }
  // The training form opened on the hero with this much yarn in the bag, at a step of the tutorial.
  void OpenAtStep(int yarn, const std::string& step) {
    Server(Format("item {0} {1}", kTrainingYarn, yarn));
    Open(UIFormId::GuideHeroTrain, m_Hero->TableId);
    Form().OnGuideEnter(step);
  }

  Ref<HeroData> m_Hero;
};

TEST_F(GuideHeroTrainTest, TheStepsSetTheCountsAndTheLevelAndWithoutTheItemsConfirmRunsTheBarWithoutARequest) {
  // The tutorial trains a hero who has just joined.
  m_Hero->Level = 1;
  m_Hero->Exp = 0;
  Server(Format("item {0} 0", kTrainingYarn));
  CountSent("any");
  Open(UIFormId::GuideHeroTrain, m_Hero->TableId);
  // Without a count from a step a cell offers nothing, whatever the bag holds.
  EXPECT_EQ(Shown("Grid/#1/LabNum"), "0/0");
  m_Player.ExpectHidden("GuideHeroTrain/Grid/#1/BtnAdd");
  Form().OnGuideTouch("touch_HeroTrain_item1");
  EXPECT_EQ(Shown("Grid/#1/LabNum"), "0/0");

  Form().OnGuideEnter("2_1_3");
  for (int touch = 0; touch < 3; ++touch) Form().OnGuideTouch("touch_HeroTrain_item1");
  EXPECT_EQ(Shown("Grid/#1/LabNum"), "3/3");
  // Touches past the count add neither items nor their experience.
  const std::string exp = Shown("LabExp");
  Form().OnGuideTouch("touch_HeroTrain_item1");
  Form().OnGuideTouch("touch_HeroTrain_item1");
  EXPECT_EQ(Shown("Grid/#1/LabNum"), "3/3");
  EXPECT_EQ(Shown("LabExp"), exp);
  // Touches that name no cell are refused.
  m_Errors.Allow("GuideHeroTrain has no cell");
  Form().OnGuideTouch("touch_HeroTrain_item0");
  Form().OnGuideTouch("touch_HeroTrain_item99");
  Shot("guide-hero-train");

  Form().OnGuideTouch("touch_HeroTrain_confirm");
  m_Player.Advance(0.3f);
  EXPECT_FALSE(m_Player.Find("GuideHeroTrain/BtnOK")->GetComponent<CommonButton>()->IsUsable());
  m_Player.Advance(2);
  // The first level's bar was filled, and the view now stands at the step's level.
  m_Player.ExpectVisible("GuideHeroTrain/Effect");
  EXPECT_EQ(Shown("LabCurLv"), Localize("laboratoryText1", 2));
  EXPECT_EQ(CountSent("any"), 0);

  Form().OnGuideTouch("touch_HeroTrain_cancel");
  m_Player.WaitClosed("GuideHeroTrain");
}

TEST_F(GuideHeroTrainTest, WithTheItemsInTheBagTheFingerPointsAtThePlusAndConfirmTrainsTheHero) {
  Server(Format("item {0} 5", kTrainingYarn));
  Open(UIFormId::GuideHeroTrain, m_Hero->TableId);
  const auto add = m_Player.Find("GuideHeroTrain/Grid/#1/BtnAdd")->Parent();
  EXPECT_EQ(Form().GetGuideNodeMgr()->GetNode("touch_HeroTrain_item1"), add->GetComponent<RectTransform>());

  const int level = m_Hero->Level;
  const int exp = m_Hero->Exp;
  Form().OnGuideEnter(Format("{0}_1_1", level));
  Form().OnGuideTouch("touch_HeroTrain_item1");
  CountSent("any");
  Form().OnGuideTouch("touch_HeroTrain_confirm");
  EXPECT_EQ(CountSent("NcHeroUseExpItem"), 1);
  // The view opened at the first level, so the bar runs through every level up to the hero's.
  m_Player.Advance(8);
  EXPECT_GT(std::pair(m_Hero->Level, m_Hero->Exp), std::pair(level, exp));
  EXPECT_EQ(Shown("LabCurLv"), Localize("laboratoryText1", m_Hero->Level));
  // The item the step offered has been fed to the hero: nothing is left to add, though the bag holds more.
  EXPECT_EQ(Shown("Grid/#1/LabNum"), "0/0");
  m_Player.ExpectHidden("GuideHeroTrain/Grid/#1/BtnAdd");
  Form().OnGuideTouch("touch_HeroTrain_cancel");
  m_Player.WaitClosed("GuideHeroTrain");
}

// A bag that holds exactly what the step offers is enough to train.
TEST_F(GuideHeroTrainTest, ExactlyTheItemsTheStepOffersAreEnoughToTrain) {
  OpenAtStep(2, Format("{0}_1_2", m_Hero->Level));
  Form().OnGuideTouch("touch_HeroTrain_item1");
  Form().OnGuideTouch("touch_HeroTrain_item1");
  EXPECT_EQ(Shown("Grid/#1/LabNum"), "2/2");
  CountSent("any");
  Form().OnGuideTouch("touch_HeroTrain_confirm");
  EXPECT_EQ(CountSent("NcHeroUseExpItem"), 1);
}

TEST_F(GuideHeroTrainTest, WhatTheStepOfferedBeyondWhatWasFedIsStillOffered) {
  OpenAtStep(5, Format("{0}_1_3", m_Hero->Level));
  Form().OnGuideTouch("touch_HeroTrain_item1");
  Form().OnGuideTouch("touch_HeroTrain_item1");
  Form().OnGuideTouch("touch_HeroTrain_confirm");
  m_Player.Advance(8);
  // Two of the three were fed to the hero; the third is offered still.
  EXPECT_EQ(Shown("Grid/#1/LabNum"), "0/1");
  Form().OnGuideTouch("touch_HeroTrain_cancel");
  m_Player.WaitClosed("GuideHeroTrain");
}

// The game was left after the training and before the steps ended, so they come again with the hero above their level.
TEST_F(GuideHeroTrainTest, AHeroAboveTheStepsLevelIsShownAtHisOwn) {
  m_Hero->Level = 2;
  m_Hero->Exp = 40;
  OpenAtStep(0, "1_1_1");
  Form().OnGuideTouch("touch_HeroTrain_item1");
  EXPECT_EQ(Shown("LabCurLv"), Localize("laboratoryText1", 2));
  Form().OnGuideTouch("touch_HeroTrain_cancel");
  m_Player.WaitClosed("GuideHeroTrain");
}

TEST_F(GuideHeroTrainTest, ALevelBeyondTheTableShowsAFullBarAndClimbsNoFurther) {
  m_Errors.Allow("Herolevelup has no level");
  OpenAtStep(0, "9999_1_2");
  Form().OnGuideTouch("touch_HeroTrain_confirm");
  m_Player.Advance(40);
  EXPECT_EQ(Shown("LabCurLv"), Localize("laboratoryText1", 9999));
  Form().OnGuideTouch("touch_HeroTrain_item1");
  Form().OnGuideTouch("touch_HeroTrain_confirm");
  m_Player.Advance(2);
  EXPECT_EQ(Shown("LabCurLv"), Localize("laboratoryText1", 9999));
  Form().OnGuideTouch("touch_HeroTrain_cancel");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora

namespace velmora {
inline namespace VELMORA_UNITY_ID {

constexpr int kTavernToken = 100025;

class HeroGetTest : public ScreenFixture {};

// Both ways the panel fills its cell, the first reward and a later one, name the item beside its count.
TEST_F(HeroGetTest, AnItemRewardIsNamedUnderItsIcon) {
  Open(UIFormId::HeroGet,
       HeroGetParam{.Results = {{false, {.ID = kTrainingYarn, .Num = 3, .ItemType = LootGoodsType::Slgprop}},
                                {false, {.ID = kTavernToken, .Num = 1, .ItemType = LootGoodsType::Slgprop}}},
                    .OnlyShow = true});
  m_Player.Advance(1);
  m_Player.ExpectText("HeroGet/FragmentCell/Name", "Sailor's Yarn");
  Shot("hero-get-item");
  m_Player.Find("HeroGet/BtnNext")->GetComponent<CommonButton>()->OnClick.Invoke();
  m_Player.Advance(1);
  m_Player.ExpectText("HeroGet/FragmentCell/Name", "Tavern Token");
  m_Player.ExpectText("HeroGet/FragmentNum", Localize("LuckDrawCard09", 1));
}

// "Draw again" on a round's reveal draws once more at the same table, for that table's own token: the first round of
// the day is free, so of seven held the second round leaves six.
TEST_F(HeroGetTest, DrawingAgainDrawsOnceMoreAtTheSameTable) {
  Server(Format("item {0} -9999", kTavernToken));
  Server(Format("item {0} 7", kTavernToken));
  m_Player.Tap("SLGMain/BtnLuckDraw");
  m_Player.WaitOpen("LuckDrawMain");
  m_Player.Tap("LuckDrawMain/Content/#2/ItemButton");
  m_Player.WaitOpen("LuckDraw");
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    if (round == 1) m_Player.Tap("LuckDraw/BtnOnce");
    m_Player.WaitOpen("LuckDrawShowtime");
    m_Player.Advance(2);
    m_Player.Drag({300, 900}, {800, 1100});
    m_Player.Advance(4);
    m_Player.WaitOpen("HeroGet");
    if (round == 1) {
      CountSent(kAnyRequest);
      m_Player.Tap("HeroGet/BtnContinueCall");
    }
  }
  EXPECT_EQ(CountSent("NcLuckDrawOneCup"), 1);
  UIExtension::CloseUIForm(UIFormId::HeroGet);
  m_Player.WaitClosed("HeroGet");
  m_Player.ExpectText("LuckDraw/LabProp", "6");
}

// After a draw, the way to another shows the one token it takes against the tokens held, the stock in red when it
// falls short, so that the player knows before he taps that the draw will ask for diamonds.
TEST_F(HeroGetTest, AnotherDrawShowsItsTokenAgainstThoseHeld) {
  for (const auto& [held, shown, tint] :
       {std::tuple{4, "1/4", "#FFFFFF"}, {1, "1/1", "#FFFFFF"}, {0, "1/0", "#B2353B"}}) {
    SCOPED_TRACE(held);
    Server(Format("item {0} {1}", kTavernToken, held));
    Open(UIFormId::HeroGet,
         HeroGetParam{.Results = {{false, {.ID = kTrainingYarn, .Num = 3, .ItemType = LootGoodsType::Slgprop}}}});
    m_Player.ExpectText("HeroGet/LabPropNum", shown);
    m_Player.ExpectTint("HeroGet/LabPropNum", tint);
    if (held == 0) Shot("hero-get-short");
    UIExtension::CloseUIForm(UIFormId::HeroGet);
    m_Player.WaitClosed("HeroGet");
  }
}
// A draw's tokens show the hero whose tokens they are, after the hero drawn whole before them.
TEST_F(HeroGetTest, TokensShowTheHeroTheyBelongTo) {
  Open(UIFormId::HeroGet, HeroGetFormController::Sample());
  m_Player.ExpectText("HeroGet/HeroName", "Tam Ferrier");
  m_Player.Advance(2.0f);
  m_Player.Tap("HeroGet/BtnNext");
  m_Player.ExpectText("HeroGet/HeroName", "Nessa Quill");
}
// A single draw's reveal offers to draw once more and nothing to page to; a draw of two offers the next, a skip and
// ten more.
TEST_F(HeroGetTest, ASingleDrawOffersOneMoreAndADrawOfTwoPagesOn) {
  const auto heroes = TableMgr::Rows<DRMainhero>();
  for (const int count : {1, 2}) {
    SCOPED_TRACE(count);
    HeroGetParam param{.OnlyShow = false};
    for (int i = 0; i < count; ++i) param.Results.push_back(LuckDrawReward::FromHero(heroes[i].Id));
    Open(UIFormId::HeroGet, param);
    m_Player.ExpectText("HeroGet/HeroName", "Tam Ferrier");
    for (const char* paging : {"HeroGet/BtnNext", "HeroGet/BtnSkip", "HeroGet/Ten"}) {
      if (count > 1) {
        m_Player.ExpectVisible(paging);
      } else {
        m_Player.ExpectHidden(paging);
      }
    }
    if (count > 1) {
      m_Player.ExpectHidden("HeroGet/Once");
    } else {
      m_Player.ExpectVisible("HeroGet/Once");
    }
    UIExtension::CloseUIForm(UIFormId::HeroGet);
    m_Player.WaitClosed("HeroGet");
  }
}
}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
