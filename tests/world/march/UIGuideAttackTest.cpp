// The tutorial's attack on its sea beast.
#include <gtest/gtest.h>

#include "drive/ErrorWatch.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "panels/guide/GuideShared.h"
#include "ui/UIExtension.h"
#include "ui/ids/world/March.h"
#include "world/march/UIGuideAttackFormController.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class UIGuideAttackTest : public testing::Test {
 protected:
  // Each test starts once the loading screen has come and gone, with two more seconds for what
  // follows it.
  void SetUp() override {
    m_Player.WaitOpen("Loading", 30);
    m_Player.WaitClosed("Loading", 30);
    m_Player.Advance(2);
  }
  void TearDown() override { m_Errors.Check(); }

  // The player is built from the client, and members are initialised in the order they are
  // declared, so the client must stay above it.
  drive::GameClient m_Client;
  drive::ErrorWatch m_Errors;
  drive::Player m_Player{m_Client};
};

TEST_F(UIGuideAttackTest, TheLaterGroupsFightTheSecondBeastAndTheButtonSendsTheFleet) {
  // The veteran has no group left: the first beast.
  EXPECT_EQ(UIGuideAttackFormController::MonsterId(), GuideConst::FirstFightMonsterId);
  // The beast follows the guide's synced progress: with group 5 finished, the same call that gave
  // the first beast gives the second.
  m_Client.ServerCommand("push Msg.NsSyncGuide curFinishGuideGroup: 5");
  m_Player.Advance(1);
  EXPECT_EQ(UIGuideAttackFormController::MonsterId(), GuideConst::SecondFightMonsterId);
  m_Client.ServerCommand("push Msg.NsSyncGuide curFinishGuideGroup: 11");
  m_Player.Advance(1);

  UIExtension::OpenUIForm(UIFormId::UIGuideAttack, UIGuideAttackParameters{{300, 400}});
  m_Player.WaitOpen("UIGuideAttack");
  // This one tap has to bring up the muster and close the attack form, with no further input.
  m_Player.Tap("UIGuideAttack/AttackButton");
  m_Player.WaitOpen("March");
  m_Player.WaitClosed("UIGuideAttack");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
