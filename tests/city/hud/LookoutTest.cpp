// The lookout button waits off the left edge while no fleet is coming and slides wholly into view when one is.
#include "city/hud/SLGInvestigationManager.h"
#include "drive/ErrorWatch.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "messages/Common.h"
#include "models/ModelManager.h"
#include "models/world/InvestigationReportModel.h"
#include "ui/helpers/TimeHelper.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

// The harbour's screen of the veteran, a second after it opens; an error in the client's log fails the test.
class LookoutTest : public testing::Test {
 protected:
  void SetUp() override {
    m_Player.WaitOpen("SLGMain", 30);
    m_Player.Advance(1);
  }
  void TearDown() override { m_Errors.Check(); }

  // The glow pulses through transparent, so it is its switch that tells, not what shows at one moment.
  bool IsGlowing(const char* glow) { return m_Player.Find(std::string("SLGMain/Lookout/") + glow)->ActiveSelf(); }

  drive::GameClient m_Client;
  drive::ErrorWatch m_Errors;
  drive::Player m_Player{m_Client};
};

TEST_F(LookoutTest, TheButtonSlidesWhollyOnScreenWhileAFleetIsComing) {
  const auto screenRect = [&] {
    return RectTransform::Of(*m_Player.Find("SLGMain/Lookout/InvestigationReport_Button"))->ScreenRect();
  };
  EXPECT_LE(screenRect().Max().x, 0) << "no fleet is coming, so the button is out of sight";

  auto& marches = ModelManager::Get<InvestigationReportModel>();
  marches.AddInvItem({.ArmyId = 7,
                      .ActionType = Msg::EMarchCommand::Siege,
                      .UserName = "Rook",
                      .EndTime = TimeHelper::ClientTicks() + 600 * kTicksPerSecond});
  SLGInvestigationManager::Refresh();
  m_Player.Advance(1);
  const Rect shown = screenRect();
  EXPECT_GE(shown.Min().x, 0);
  EXPECT_GT(shown.Size().x, 100);

  marches.RemoveInvItem(7);
  SLGInvestigationManager::Refresh();
  m_Player.Advance(1);
  EXPECT_LE(screenRect().Max().x, 0);
}

// A siege glows red only in its last minute (MarchWarningSeconds of constant.txt is 60): ten minutes out the
// button shows without its glow, and the glow comes on by itself when the fleet is a minute away.
TEST_F(LookoutTest, ASiegeGlowsRedInItsLastMinute) {
  ModelManager::Get<InvestigationReportModel>().AddInvItem(
      {.ArmyId = 7,
       .ActionType = Msg::EMarchCommand::Siege,
       .UserName = "Rook",
       .EndTime = TimeHelper::ClientTicks() + 600 * kTicksPerSecond});
  SLGInvestigationManager::Refresh();
  m_Player.Advance(1);
  EXPECT_FALSE(IsGlowing("EFF_tishi_hong"));
  m_Player.Advance(530);
  EXPECT_FALSE(IsGlowing("EFF_tishi_hong"));
  m_Player.Advance(15);
  EXPECT_TRUE(IsGlowing("EFF_tishi_hong"));
  EXPECT_FALSE(IsGlowing("EFF_tishi_lv"));
}

// A friend's fleet glows green in its last minute, as marchinfo.txt has it for a shipment (14) and a reinforcement
// (15), and a siege coming at the same time outshines it in red.
TEST_F(LookoutTest, AFriendsFleetGlowsGreenAndASiegeOutshinesIt) {
  auto& marches = ModelManager::Get<InvestigationReportModel>();
  const int64_t halfAMinute = TimeHelper::ClientTicks() + 30 * kTicksPerSecond;
  for (const auto command : {Msg::EMarchCommand::Transport, Msg::EMarchCommand::Reinforce}) {
    SCOPED_TRACE(static_cast<int>(command));
    marches.AddInvItem({.ArmyId = 8, .ActionType = command, .UserName = "Wren", .EndTime = halfAMinute});
    SLGInvestigationManager::Refresh();
    m_Player.Advance(1);
    EXPECT_TRUE(IsGlowing("EFF_tishi_lv"));
    EXPECT_FALSE(IsGlowing("EFF_tishi_hong"));
    marches.RemoveInvItem(8);
  }
  // The siege first, so that the shipment is the later of the two whichever way they are gone through.
  marches.AddInvItem(
      {.ArmyId = 7, .ActionType = Msg::EMarchCommand::Siege, .UserName = "Rook", .EndTime = halfAMinute});
  marches.AddInvItem(
      {.ArmyId = 8, .ActionType = Msg::EMarchCommand::Transport, .UserName = "Wren", .EndTime = halfAMinute});
  SLGInvestigationManager::Refresh();
  m_Player.Advance(1);
  EXPECT_TRUE(IsGlowing("EFF_tishi_hong"));
  EXPECT_FALSE(IsGlowing("EFF_tishi_lv"));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
