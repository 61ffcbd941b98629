// The barracks start a soldier's figures from his own row and add what the captain's attributes give his kind:
// attack, life and load outright, the two shares as marks beside them, and the training rate and speed to the count
// that one order may hold and to its wait.
#include <gtest/gtest.h>

#include <string>

#include "base/Enum.h"
#include "base/Format.h"
#include "data/PlayerAttributes.h"
#include "data/TableConst.h"
#include "messages/College.h"
#include "models/city/ProduceSoldierModel.h"
#include "models/research/CollegeTechMgr.h"
#include "panels/support/ScreenFixture.h"
#include "ui/ids/city/Training.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using enum EPlayerAttr;

class TrainingFiguresTest : public ScreenFixture {
 protected:
  void OpenSwordsmen() {
    Open(UIFormId::SLGProduceSoldier, Msg::TechnologyAttributeType::EtUnlockSwordsman);
    m_Player.Type("SLGProduceSoldier/SoldierLevelInputField", "1");
  }

  std::string Shown(std::string_view element) {
    return TextOf(m_Player.Find(Format("SLGProduceSoldier/{0}", element)));
  }

  // The form opens on the most that one order may hold.
  int Limit() { return std::stoi(Shown("SoldierNumInputField")); }

  // The order's wait, read from its clock.
  int WaitOf(int count) {
    m_Player.Type("SLGProduceSoldier/SoldierNumInputField", std::to_string(count));
    const std::string clock = Shown("ActualTimeTxt");
    EXPECT_EQ(clock.size(), 8u) << clock;
    return std::stoi(clock.substr(0, 2)) * 3600 + std::stoi(clock.substr(3, 2)) * 60 + std::stoi(clock.substr(6));
  }

  void Close() {
    UIExtension::CloseUIForm(UIFormId::SLGProduceSoldier);
    m_Player.WaitClosed("SLGProduceSoldier");
  }
};

// Swordsmen of level 1 (soldier 101): power 1, attack 6, life 14, speed 0.22 and load 12. Each bonus below has a
// figure of its own, so that one read in place of another shows.
TEST_F(TrainingFiguresTest, ASoldiersFiguresAreHisRowsWithHisKindsBonuses) {
  // The veteran's own: his 10 places for swordsmen over the constants' and the research's, an eighth more.
  const float places =
      GetFloatConst(TableConst::TrainingLimit) +
      static_cast<float>(CollegeTechMgr::GetAttributeValue(Msg::TechnologyAttributeType::EtSoldersProductMax));
  OpenSwordsmen();
  EXPECT_EQ(Limit(), static_cast<int>(1.125f * (places + 10)));
  const int waitBefore = WaitOf(100);
  Close();

  const std::pair<EPlayerAttr, int> bonuses[] = {
      {PA_SwordRate, 7},    {PA_SwordManHPRate, 11}, {PA_SwordManCarry, 5},        {PA_Sword, 250},
      {PA_SwordManHP, 120}, {PA_TrainSwordMan, 40},  {PA_TrainSwordManRate, 1000}, {PA_TrainSwordManTimeReduce, 100}};
  std::string attrs;
  for (const auto& [attr, num] : bonuses) attrs += Format(" attrs {{ type: {0} num: {1} }}", EnumValue(attr), num);
  Server("push Msg.NsSyncUserAttr" + attrs);

  OpenSwordsmen();
  EXPECT_EQ(Shown("PowerAttr_Txt"), "1");
  EXPECT_EQ(Shown("AttackAttr_Txt"), "13");
  EXPECT_EQ(Shown("LifeAttr_Txt"), "25");
  EXPECT_EQ(Shown("SpeedAttr_Txt"), "0.22");
  EXPECT_EQ(Shown("WeightBearingAttr_Txt"), "17");
  EXPECT_EQ(Shown("AddAttackAttr_Txt"), "+25.00%");
  EXPECT_EQ(Shown("AddLifeAttr_Txt"), "+12.00%");
  EXPECT_EQ(Shown("AddWeightAttr_Txt"), "+5");
  // A full rate doubles the places, the forty extra among them; a tenth off the time, in place of the quarter that
  // the veteran had, gives back 60 of the order's 400 seconds of training.
  EXPECT_EQ(Limit(), static_cast<int>(2 * (places + 40)));
  EXPECT_NEAR(WaitOf(100), waitBefore + 60, 1);
}

// Each mark beside a figure shows only while its own bonus is above nothing: a captain whose research gives his
// swordsmen one bonus sees that bonus's mark alone, and no mark at all for a bonus that adds to a figure outright.
TEST_F(TrainingFiguresTest, EachBonusMarkShowsOnlyForItsOwnBonus) {
  const EPlayerAttr figures[] = {PA_SwordRate, PA_SwordManHPRate, PA_SwordManCarry, PA_Sword, PA_SwordManHP};
  struct Case {
    EPlayerAttr Given;
    bool AttackMark, LifeMark, LoadMark;
  };
  const Case cases[] = {
      {PA_SwordRate, false, false, false},    {PA_SwordManHPRate, false, false, false},
      {PA_SwordManCarry, false, false, true}, {PA_Sword, true, false, false},
      {PA_SwordManHP, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(EnumValue(c.Given));
    std::string attrs;
    for (const EPlayerAttr attr : figures) {
      attrs += Format(" attrs {{ type: {0} num: {1} }}", EnumValue(attr), attr == c.Given ? 30 : 0);
    }
    Server("push Msg.NsSyncUserAttr" + attrs);
    OpenSwordsmen();
    const std::pair<const char*, bool> marks[] = {
        {"AddAttackAttr_Txt", c.AttackMark}, {"AddLifeAttr_Txt", c.LifeMark}, {"AddWeightAttr_Txt", c.LoadMark}};
    for (const auto& [mark, shown] : marks) {
      const std::string path = Format("SLGProduceSoldier/{0}", mark);
      shown ? m_Player.ExpectVisible(path) : m_Player.ExpectHidden(path);
    }
    Close();
  }
}

// An order of no soldiers is refused with a word and the form stays open; one of a single soldier is sent.
// What the captain owns of the level shown: in the city, at sea and wounded alike. Another level's soldiers are that
// level's own.
TEST_F(TrainingFiguresTest, OwnedCountsTheLevelsSoldiersAtSeaAndWoundedToo) {
  Server(
      "push Msg.NsUserSoldiers soldiers { tableId: 201 garrison: 5 march: 69 injuer: 3 } "
      "soldiers { tableId: 202 garrison: 400 march: 40 }");
  Open(UIFormId::SLGProduceSoldier, Msg::TechnologyAttributeType::EtUnlockMusketeers);
  m_Player.Type("SLGProduceSoldier/SoldierLevelInputField", "1");
  EXPECT_EQ(Shown("Alreadyowned_Txt"), "Owned: 77");
  m_Player.Type("SLGProduceSoldier/SoldierLevelInputField", "2");
  EXPECT_EQ(Shown("Alreadyowned_Txt"), "Owned: 440");
  Close();
}

TEST_F(TrainingFiguresTest, AnOrderOfOneSoldierIsSentAndOfNoneRefused) {
  struct Case {
    int Count;
    bool Sent;
  };
  for (const Case c : {Case{0, false}, Case{1, true}}) {
    SCOPED_TRACE(c.Count);
    OpenSwordsmen();
    m_Player.Type("SLGProduceSoldier/SoldierNumInputField", std::to_string(c.Count));
    CountSent("NcProduceSoldier");
    m_Player.Tap("SLGProduceSoldier/ProduceSoldier_Btn");
    if (c.Sent) {
      m_Player.WaitClosed("SLGProduceSoldier");
    } else {
      m_Player.ExpectText("Toast/Text", "Choose how many soldiers to train.");
      m_Player.ExpectVisible("SLGProduceSoldier/ProduceSoldier_Btn");
      Close();
    }
    EXPECT_EQ(CountSent("NcProduceSoldier"), c.Sent ? 1 : 0);
  }
}

// Half way through a training its speed-up's bar stands half full, of the wait the order showed: the bar counts from
// the training's begin to its end as the server sent them.
TEST_F(TrainingFiguresTest, HalfWayThroughATrainingItsSpeedUpBarIsHalfFull) {
  OpenSwordsmen();
  const int wait = WaitOf(100);
  ASSERT_GT(wait, 200);
  m_Player.Tap("SLGProduceSoldier/ProduceSoldier_Btn");
  m_Player.WaitClosed("SLGProduceSoldier");
  m_Player.Advance(0.2f);
  ASSERT_TRUE(Get<ProduceSoldierModel>().GetCurProduceInfo()) << "The server has begun no training.";
  m_Player.Advance(static_cast<float>(wait) / 2 - 0.2f);
  m_Player.Tap("SLGMain/SoldierQueue/BtnQueue");
  m_Player.WaitOpen("SpeedUpCommon");
  m_Player.ExpectFill("SpeedUpCommon/Bar", 50);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
