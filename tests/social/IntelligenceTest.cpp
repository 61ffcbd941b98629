#include "base/Format.h"
#include "engine/text/RichText.h"
#include "messages/Common.h"
#include "models/player/UserInfo.h"
#include "models/world/InvestigationReportModel.h"
#include "panels/support/ScreenFixture.h"
#include "social/reports/InvItemDetailFormController.h"
#include "social/reports/InvestigationReportFormController.h"
#include "social/reports/MonsterChargeDetialFormController.h"
#include "social/reports/MonsterChargeReportFormController.h"
#include "ui/helpers/TimeHelper.h"

namespace velmora {
namespace {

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

}  // namespace
}  // namespace velmora
