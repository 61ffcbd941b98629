// The way into a run in the whole client, for what a journey cannot see: the requests behind the taps.
#include <gmock/gmock.h>

#include "drive/ErrorWatch.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "models/ModelManager.h"
#include "models/pve/PveModel.h"
#include "pve/core/run/PveData.h"
#include "pve/screens/battle/PveBattleFormController.h"
#include "pve/screens/flow/InstanceHeroSelectFormController.h"
#include "ui/UIExtension.h"
#include "ui/UIFormId.h"

namespace velmora {

class PveFlowTest : public testing::Test {
 protected:
  void SetUp() override {
    m_Player.WaitOpen("SLGMain", 30);
    m_Player.WaitClosed("Loading", 30);
  }
  void TearDown() override { m_Errors.Check(); }

  void OpenHeroSelect() {
    UIExtension::OpenUIForm(UIFormId::InstanceHeroSelect, InstanceHeroSelectParam{.instanceId = 1033000});
    m_Player.WaitOpen("InstanceHeroSelect");
  }
  static InstanceHeroSelectFormController& HeroSelect() {
    return dynamic_cast<InstanceHeroSelectFormController&>(
        UIExtension::GetUIFormByTableId(UIFormId::InstanceHeroSelect)->Controller());
  }
  static int EntriesToday() {
    return dynamic_cast<PveBattleFormController&>(UIExtension::GetUIFormByTableId(UIFormId::PveBattle)->Controller())
        .pveData()
        .EnterPveCountPreDay;
  }
  // From the battle straight back to the harbour, as a settled run would leave.
  void LeaveBattle() {
    UIExtension::CloseUIForm(UIFormId::PveBattle);
    m_Player.WaitClosed("PveBattle");
  }

  drive::ErrorWatch m_Errors;
  drive::GameClient m_Client;
  drive::Player m_Player{m_Client};
};

// A second confirm before the answer would spend a second of the day's entries.
TEST_F(PveFlowTest, ConfirmStartsOneRunHoweverOftenItIsPressed) {
  OpenHeroSelect();
  m_Player.Tap("InstanceHeroSelect/CandidateArea/#1");
  m_Player.Advance(0.5f);
  HeroSelect().OnGuideTouch("touch_InstanceHeroSelect_start");
  EXPECT_TRUE(HeroSelect().IsStarting());
  HeroSelect().OnGuideTouch("touch_InstanceHeroSelect_start");
  m_Player.WaitOpen("PveBattle", 30);
  m_Player.Advance(3);
  EXPECT_EQ(EntriesToday(), 1);
  LeaveBattle();

  // The crew chosen last time is aboard again, and the next start is the day's second.
  OpenHeroSelect();
  EXPECT_GT(HeroSelect().ElectedHeroes()[0], 0);
  HeroSelect().OnGuideTouch("touch_InstanceHeroSelect_start");
  m_Player.WaitOpen("PveBattle", 30);
  m_Player.Advance(3);
  EXPECT_EQ(EntriesToday(), 2);
}

// The tutorial puts heroes into the captain's and the first mate's places without cards: those places are taken,
// and emptying one needs no card to fly back to.
TEST_F(PveFlowTest, PlacesThatTheTutorialFilledAreTakenAndEmptyWithoutACard) {
  OpenHeroSelect();
  HeroSelect().OnGuideEnter("selecthero_1010001_1010002");
  EXPECT_EQ(HeroSelect().ElectedHeroes()[0], 1010001);
  EXPECT_EQ(HeroSelect().ElectedHeroes()[1], 1010002);
  m_Player.Advance(0.5f);

  m_Player.Tap("InstanceHeroSelect/CandidateArea/#1");
  m_Player.Advance(0.5f);
  EXPECT_NE(HeroSelect().ElectedHeroes()[2], 0);
  m_Player.ExpectVisible("InstanceHeroSelect/CandidateArea/#1/SecondMate");

  m_Player.Tap("InstanceHeroSelect/Captain/ElecteeAreaBtn");
  m_Player.Advance(0.5f);
  EXPECT_EQ(HeroSelect().ElectedHeroes()[0], 0);
  m_Player.ExpectVisible("InstanceHeroSelect/Captain/FrameOld");
  m_Player.Tap("InstanceHeroSelect/CandidateArea/#2");
  m_Player.Advance(0.5f);
  EXPECT_NE(HeroSelect().ElectedHeroes()[0], 0);
}

}  // namespace velmora
