#include "core/services/localization/Localize.h"
#include "messages/Mail.h"
#include "messages/Report.h"
#include "models/mail/MailList.h"
#include "panels/support/ScreenFixture.h"
#include "social/reports/MonsterChargeReportFormController.h"
#include "social/reports/SLGBattleFormationFormController.h"
#include "social/reports/SLGPlayerBattleReportFormController.h"

namespace velmora {
namespace {

using Formation = SLGBattleFormationFormController;

TEST(BattleFormationTest, TheArrowsMoveFromPageMarkToPageMark) {
  EXPECT_FLOAT_EQ(Formation::PageStep(12), 0.5f);
  EXPECT_FLOAT_EQ(Formation::PageStep(10), 1);
  EXPECT_FLOAT_EQ(Formation::PageStep(9), 1);
  const struct {
    float Position, Step;
    bool ToTheRight;
    float Target;
  } cases[] = {{0.3f, 0.5f, true, 1}, {0.3f, 0.5f, false, 0},     {0, 1, true, 1},
               {1, 1, false, 0},      {0.5f, 0.25f, true, 0.75f}, {0.5f, 0.25f, false, 0.25f}};
  for (const auto& each : cases)
    EXPECT_FLOAT_EQ(Formation::PageTarget(each.Position, each.Step, each.ToTheRight), each.Target) << each.Position;
  // Eight heroes or fewer give no fraction of the strip: the arrows keep it where it is.
  EXPECT_FLOAT_EQ(Formation::PageTarget(0.4f, Formation::PageStep(8), true), 0.4f);
  EXPECT_FLOAT_EQ(Formation::PageTarget(0.4f, Formation::PageStep(6), false), 0.4f);
}

// Away from the defender's city the defender's side wins as it does at home; a draw is no win for the intruder.
TEST(PlayerBattleReportTest, TheResultFollowsTheSideAndThePlace) {
  using Msg::EFightResule;
  const struct {
    bool IsCity, IsIntruder;
    EFightResule Result;
    const char* Key;
  } cases[] = {{true, true, EFightResule::FrIntruderWin, "AttackSuccess"},
               {true, true, EFightResule::FrDeuce, "AttackFail"},
               {true, false, EFightResule::FrIntruderWin, "DefenceFail"},
               {true, false, EFightResule::FrDeuce, "DefenceSuccess"},
               {false, true, EFightResule::FrIntruderWin, "BattleSuccess"},
               {false, true, EFightResule::FrDefenderWin, "BattleFail"},
               {false, false, EFightResule::FrDefenderWin, "BattleSuccess"},
               {false, false, EFightResule::FrIntruderWin, "BattleFail"}};
  for (const auto& each : cases)
    EXPECT_EQ(SLGPlayerBattleReportFormController::ResultKey(each.IsCity, each.IsIntruder, each.Result), each.Key);
}

class ReportFormTest : public ScreenFixture {};

// Another mail's lock or deletion is not this report's.
TEST_F(ReportFormTest, AReportFollowsOnlyItsOwnMail) {
  Msg::PbReportHead head = MonsterChargeReportFormController::Sample();
  head.MailHead.Mutable().Id = 41;
  Open(UIFormId::MonsterChargeReport, head);
  const auto label = [&] { return TextOf(m_Player.Find("MonsterChargeReport/LockButtonText")); };
  EXPECT_EQ(label(), Localize("Mail_Combat62"));
  MailList::EAChangeLock::Fire({.MailLock = Msg::EMailLock::On, .MailId = 42});
  MailList::EADeleteMail::Fire({.MailType = Msg::EMailType::BattleReport, .MailId = 42});
  m_Player.Advance(0.2f);
  EXPECT_EQ(label(), Localize("Mail_Combat62"));
  MailList::EAChangeLock::Fire({.MailLock = Msg::EMailLock::On, .MailId = 41});
  m_Player.Advance(0.2f);
  EXPECT_EQ(label(), Localize("Mail_Combat82"));
  MailList::EADeleteMail::Fire({.MailType = Msg::EMailType::BattleReport, .MailId = 41});
  m_Player.WaitClosed("MonsterChargeReport");
}

// A pirate raid in the list of reports opens its own report, rather than a button that does nothing.
TEST_F(ReportFormTest, ARaidInTheListOpensItsReport) {
  Msg::PbReportHead raid = MonsterChargeReportFormController::Sample();
  raid.MailHead.Mutable().Id = 77;
  raid.MailHead.Mutable().MailType = Msg::EMailType::BattleReport;
  std::string bytes;
  raid.WriteTo(bytes);
  Get<MailList>().On(Msg::NsAddNewMail({.MailType = Msg::EMailType::BattleReport, .Head = bytes}));
  Open(UIFormId::SLGMailReport, Msg::EMailType::BattleReport);
  m_Player.Tap("SLGMailReport/ScrollItemRoot/#1/#1/Report");
  m_Player.WaitOpen("MonsterChargeReport");
  EXPECT_EQ(TextOf(m_Player.Find("MonsterChargeReport/LockButtonText")), Localize("Mail_Combat62"));
}

}  // namespace
}  // namespace velmora
