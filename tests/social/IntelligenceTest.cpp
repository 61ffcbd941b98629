#include <cstdio>

#include "base/Format.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "core/world/scene/WorldCamera.h"
#include "engine/text/RichText.h"
#include "engine/ui/RectTransform.h"
#include "messages/Area.h"
#include "messages/Common.h"
#include "messages/March.h"
#include "models/player/UserInfo.h"
#include "models/world/InvestigationReportModel.h"
#include "panels/support/ScreenFixture.h"
#include "social/reports/InvItemDetailFormController.h"
#include "social/reports/InvestigationReportFormController.h"
#include "social/reports/MonsterChargeDetialFormController.h"
#include "social/reports/MonsterChargeReportFormController.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/social/Reports.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class IntelligenceTest : public ScreenFixture {
 protected:
  static InvItemReportData Siege(int64_t armyId, const std::string& sender) {
    return {.ArmyId = armyId,
            .ActionType = Msg::EMarchCommand::Siege,
            .UserName = sender,
            .EndTime = TimeHelper::ClientTicks() + 60 * kTicksPerSecond};
  }
  int Rows() {
    int count = 0;
    for (const auto& row : m_Player.Find("InvestigationReport/InvItemReportList/#1")->Children())
      count += row->ActiveSelf();
    return count;
  }
  std::string Row(int index, const std::string& element) {
    return TextOf(m_Player.Find(Format("InvestigationReport/InvItemReportList/#1/#{0}/{1}", index, element)));
  }
};

// The warnings of fleets already under way when the captain signs in are asked for once, as the login completes.
TEST_F(IntelligenceTest, TheLoginAsksOnceForTheWarningsOfFleetsUnderWay) {
  m_Client.Restart();
  m_Player.WaitOpen("Loading", 30);
  m_Player.WaitClosed("Loading", 30);
  m_Player.Advance(3);
  EXPECT_EQ(CountSent("NcInvestigationReportMessage"), 1);
}

// The sender's name is put in once: what it holds is not read as a place for the player's name.
TEST_F(IntelligenceTest, ASendersNameIsShownAsItStands) {
  Get<InvestigationReportModel>().AddInvItem(Siege(1, "{1} <b>Rook</b>"));
  Open(UIFormId::InvestigationReport, InvestigationDialogType::Warninig);
  EXPECT_EQ(Row(1, "Tip_Txt"), RichText::Escape("{1} <b>Rook</b>") + " is attacking " + Get<UserInfo>().UserName + ".");
}

// Kept rows stay in place and the new ones follow; a fleet that is gone loses its row.
TEST_F(IntelligenceTest, TheListFollowsTheWarnings) {
  auto& model = Get<InvestigationReportModel>();
  model.AddInvItem(Siege(1, "Ada"));
  model.AddInvItem(Siege(2, "Bea"));
  Open(UIFormId::InvestigationReport, InvestigationDialogType::Warninig);
  model.RemoveInvItem(1);
  model.AddInvItem(Siege(3, "Cy"));
  InvestigationReportModel::OnModelUpdate();
  m_Player.Advance(0.2f);
  EXPECT_NE(Row(1, "Tip_Txt").find("Bea"), std::string::npos);
  EXPECT_NE(Row(2, "Tip_Txt").find("Cy"), std::string::npos);
  EXPECT_EQ(Rows(), 2);
}

// The fleet's captains come folded, and each shows as a small card.
TEST_F(IntelligenceTest, TheDetailShowsTheCaptainsAsSmallCardsOnceUnfolded) {
  Get<InvestigationReportModel>().AddInvItem(Siege(1, "Ada"));
  InvItemDetailReportData detail;
  detail.ArmyId = 1;
  detail.UserIcon = 1;
  detail.HeroQueue = {1, 2};
  Open(UIFormId::InvItemDetail, detail);
  m_Player.ExpectHidden("InvItemDetail/HeroItem/../#1");
  m_Player.Tap("InvItemDetail/HeroShowButton");
  const auto rows = m_Player.Find("InvItemDetail/HeroItem/..");
  int shown = 0;
  for (const auto& row : rows->Children()) {
    if (!row->ActiveSelf()) continue;
    ++shown;
    EXPECT_FLOAT_EQ(row->LocalScale().x, 0.6f);
    EXPECT_FLOAT_EQ(row->LocalScale().y, 0.6f);
  }
  EXPECT_EQ(shown, 2);
  m_Player.ExpectVisible("InvItemDetail/HeroItem/../#2/HeroNameText");
}

// A share of 0.3 in single precision is already a clear victory; no power at all against a force is a defeat.
TEST(PirateReportTest, TheResultFollowsTheShareOfPowerLeftOver) {
  const struct {
    int64_t Power;
    int Force;
    const char* Key;
  } cases[] = {{1000, 600, "Mail_Combat29"},
               {1000, 700, "Mail_Combat29"},
               {1000, 800, "Mail_Combat33"},
               {1000, 1000, "Mail_Combat33"},
               {1000, 1200, "Mail_Combat31"},
               {0, 60, "Mail_Combat31"},
               {0, 0, ""},
               {5'000'000'000, 60, "Mail_Combat29"}};
  for (const auto& each : cases)
    EXPECT_EQ(MonsterChargeReportFormController::ResultKey(each.Power, each.Force), each.Key) << each.Power;
}

// The detail names the captain, his alliance, levels and harbour, counts his heroes and his soldiers kind by kind,
// and counts down to the arrival: a minute out, and five seconds less five seconds later.
TEST_F(IntelligenceTest, TheDetailTellsTheFleetAndCountsDownToItsArrival) {
  // Its own id, unlike any other figure of the detail.
  constexpr int64_t kArmy = 7;
  Get<InvestigationReportModel>().AddInvItem(Siege(kArmy, "Ada"));
  InvItemDetailReportData detail;
  detail.ArmyId = kArmy;
  detail.UserIcon = 1;
  detail.LeagueShortName = "BRC";
  detail.AdmiralLevel = 12;
  detail.ArmyLevel = 3;
  // A fifth of a degree a cell from the chart's middle at (500, 350).
  detail.StartPos = {474, 314};
  detail.HeroQueue = {1, 2};
  detail.SoliderQueue = {{101, 300}, {102, 50}, {201, 120}};
  Open(UIFormId::InvItemDetail, detail);
  const auto expect = [this](const std::string& element, const std::string& text) {
    m_Player.ExpectText("InvItemDetail/" + element, text);
  };
  expect("UserName", "Ada");
  expect("LeagueName", "BRC");
  expect("AdmiralLevel", "12");
  expect("ArmyLevel", "3");
  expect("StartPos", "5.2°W 7.2°S");
  expect("HeroTotalNumText", "2");
  // An attack on the harbour, as the fleets' table words it.
  expect("ActionTypeText", "Attack");
  expect("ActionExplainText", "Ada is attacking " + Get<UserInfo>().UserName + ".");
  // Swordsmen of two levels are one kind, 300 + 50 of them; the musketeers another.
  m_Player.ExpectText("InvItemDetail/=Swordsmen/../SoliderTotalNumText", "350");
  m_Player.ExpectText("InvItemDetail/=Musketeers/../SoliderTotalNumText", "120");

  const auto seconds = [&] {
    const std::string shown = TextOf(m_Player.Find("InvItemDetail/CountDown_Txt"));
    int hours = 0, minutes = 0, rest = 0;
    EXPECT_EQ(std::sscanf(shown.c_str(), "%d:%d:%d", &hours, &minutes, &rest), 3) << shown;
    return hours * 3600 + minutes * 60 + rest;
  };
  const int first = seconds();
  EXPECT_GE(first, 58);
  EXPECT_LE(first, 60);
  // The count-down shows whole seconds, so five seconds on it may read a second either way.
  m_Player.Advance(5);
  EXPECT_NEAR(seconds(), first - 5, 1);

  // A speed-up brings the arrival to twenty seconds off; a fleet called back is no warning, and its detail closes.
  Get<InvestigationReportModel>().On(
      Msg::NsMarchSpeedUp({.MarchId = kArmy, .EndTime = TimeHelper::ClientTicks() + 20 * kTicksPerSecond}));
  m_Player.Advance(0.1f);
  EXPECT_NEAR(seconds(), 20, 1);
  Get<InvestigationReportModel>().On(Msg::NsArmysInfo({.ReCallArmys = {Msg::PbAoiArmyObj({.MarchArmyId = kArmy})}}));
  m_Player.WaitClosed("InvItemDetail");
}

// The pirate fleet's card is as tall as what it holds: below its button the same margin as at its sides.
TEST_F(IntelligenceTest, ThePirateCardEndsAMarginBelowItsButton) {
  Open(UIFormId::MonsterChargeDetial, MonsterChargeDetialFormController::Sample());
  const auto place = [this](const std::string& element) {
    return RectTransform::Of(*m_Player.Find("MonsterChargeDetial/" + element))->ScreenRect();
  };
  const Rect card = place("Window"), fleet = place("Window/Row"), button = place("LocationButton");
  // The screen counts upwards from its foot.
  EXPECT_NEAR(button.y - card.y, fleet.x - card.x, 1);
}

// The pirate fleet's location takes the captain out to sea, the camera on that fleet, and closes the card.
TEST_F(IntelligenceTest, ThePirateCardsLocationFollowsItsFleetAtSea) {
  const auto army = MonsterChargeDetialFormController::Sample();
  Open(UIFormId::MonsterChargeDetial, army);
  m_Player.Tap("MonsterChargeDetial/LocationButton");
  m_Player.WaitClosed("MonsterChargeDetial");
  m_Player.Advance(1.5f);
  EXPECT_EQ(SceneManager::SceneType(), GameSceneType::World);
  EXPECT_EQ(SceneManager::World().Camera().FollowArmyId(), army);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
