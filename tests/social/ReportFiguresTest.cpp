#include <algorithm>

#include "messages/Battle.h"
#include "messages/Mail.h"
#include "panels/support/ScreenFixture.h"
#include "social/mail/MailUtils.h"
#include "social/reports/SLGPlayerBattleReportFormController.h"
#include "support/LogCapture.h"
#include "ui/ids/social/Reports.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using Soldier = Msg::PbSoldier;
constexpr int kSailor = 101;  // one battle power a head
constexpr int kGunner = 102;  // 1.4
constexpr int32_t kMost = INT32_MAX;

Msg::PbReportArmy Army(std::vector<Soldier> before, std::vector<Soldier> after) {
  return Msg::PbReportArmy(
      {.Before = Msg::PbArmy({.Soldiers = std::move(before)}), .After = Msg::PbArmy({.Soldiers = std::move(after)})});
}

class ReportFiguresTest : public ScreenFixture {
 protected:
  LogCapture m_Log;
};

// Figures in the order of MailUtils: sailed, wounded, killed, survived, lost.
TEST_F(ReportFiguresTest, NoCountOfAnArmyWrapsOrReadsBelowZero) {
  const struct {
    const char* Name;
    std::vector<Soldier> Before, After;
    MailUtils::Figures Shown;
    const char* Power;
    bool Impossible;
  } cases[] = {
      {"two kinds",
       {{{.TableId = kSailor, .Health = 300}}, {{.TableId = kGunner, .Health = 100}}},
       {{{.TableId = kSailor, .Health = 260, .Injury = 30}}, {{.TableId = kGunner, .Health = 50, .Injury = 10}}},
       {400, 40, 50, 310, 90},
       "110",
       false},
      {"all of the largest count lost",
       {{{.TableId = kSailor, .Health = kMost}}},
       {},
       {kMost, 0, kMost, 0, kMost},
       "2147483648",
       false},
      {"soldiers -5", {{{.TableId = kSailor, .Health = -5}}}, {{{.TableId = kSailor}}}, {0, 0, 0, 0, 0}, "0", true},
      {"more wounded than lost",
       {{{.TableId = kSailor, .Health = 100}}},
       {{{.TableId = kSailor, .Health = 100, .Injury = 35}}},
       {100, 35, 0, 100, 0},
       "0",
       true},
      {"survived -2147483648",
       {{{.TableId = kSailor, .Health = 100}}},
       {{{.TableId = kSailor, .Health = INT32_MIN}}},
       {100, 0, 100, 0, 100},
       "100",
       true},
      {"two kinds past the largest count",
       {{{.TableId = kSailor, .Health = kMost}}, {{.TableId = kGunner, .Health = kMost}}},
       {},
       {kMost, 0, kMost, 0, kMost},
       "5153960960",
       true},
  };
  int64_t mailId = 700;
  for (const auto& each : cases) {
    SCOPED_TRACE(each.Name);
    m_Log.Clear();
    const auto figures = MailUtils::CalcArmyInfos(Army(each.Before, each.After), ++mailId);
    EXPECT_EQ(figures.values, each.Shown);
    EXPECT_EQ(MailUtils::PowerText(figures.fightLoss), each.Power);
    EXPECT_EQ(figures.impossible, each.Impossible);
    // Once for the mail, however often its report is read.
    MailUtils::CalcArmyInfos(Army(each.Before, each.After), mailId);
    EXPECT_EQ(m_Log.Problems().size(), each.Impossible ? 1u : 0u);
  }
}

// A fleet sunk whole may come back with no army after the fight: every soldier that sailed counts as lost, and its
// captain's army is still found by who sailed it.
TEST_F(ReportFiguresTest, AFleetSunkWholeWithNoArmyAfterCountsEveryoneLost) {
  const std::vector<Msg::PbReportArmy> armies = {
      Msg::PbReportArmy({.Before = Msg::PbArmy({.OwnerId = 5, .Soldiers = {{{.TableId = kSailor, .Health = 100}}}})}),
      Army({{{.TableId = kSailor, .Health = 30}}}, {{{.TableId = kSailor, .Health = 30}}})};
  const auto figures = MailUtils::CalcArmyInfos(armies[0], 800);
  EXPECT_EQ(figures.values, (MailUtils::Figures{100, 0, 100, 0, 100}));
  EXPECT_EQ(MailUtils::PowerText(figures.fightLoss), "100");
  EXPECT_FALSE(figures.impossible);
  EXPECT_EQ(MailUtils::Find(armies, 5).Get(), &armies[0]);
  EXPECT_EQ(MailUtils::Find(armies, 0).Get(), &armies[1]);
}

TEST_F(ReportFiguresTest, PowerLostReadsInDigitsHoweverLarge) {
  EXPECT_EQ(MailUtils::PowerText(9.8f), "9.8");
  EXPECT_EQ(MailUtils::PowerText(9'999'999.0f), "9999999");
  EXPECT_EQ(MailUtils::PowerText(10'000'000.0f), "10000000");
  EXPECT_EQ(MailUtils::PowerText(2.147483647e9f), "2147483648");
}

// A battle between captains, as the server pushes it, with one count below zero and one sum past the largest count:
// the rest of each side reads as it stands, and the report says so once.
TEST_F(ReportFiguresTest, APlayersBattleReportShowsEveryOtherCountAsItStands) {
  auto report = SLGPlayerBattleReportFormController::Sample();
  Msg::PbBattle& battle = report.Battle.Mutable();
  battle.Intruder.Mutable().Soldiers = {Soldier({.TableId = 201, .Health = 600, .Injury = -5}),
                                        Soldier({.TableId = 202, .Health = 400, .Injury = 25})};
  battle.DefenderRounds = {Msg::PbRound({.Soldiers = {Soldier({.TableId = 101, .Health = kMost})}}),
                           Msg::PbRound({.Soldiers = {Soldier({.TableId = 102, .Health = 100})}})};
  Open(UIFormId::SLGPlayerBattleReport, report);
  // The player attacked: his side is the friend's. He lost 80 + 20 of 1000, and wounded 25 with one figure gone.
  m_Player.ExpectText("SLGPlayerBattleReport/Friend/DeadNum", "100");
  m_Player.ExpectText("SLGPlayerBattleReport/Friend/SurvivalNum", "900");
  m_Player.ExpectText("SLGPlayerBattleReport/Friend/InjuryNum", "25");
  m_Player.ExpectText("SLGPlayerBattleReport/Friend/DestoryNum", "2147483647");
  // The defender sailed 1400 and lost more than the largest count: none survived.
  m_Player.ExpectText("SLGPlayerBattleReport/Enemy/DeadNum", "2147483647");
  m_Player.ExpectText("SLGPlayerBattleReport/Enemy/SurvivalNum", "0");
  m_Player.ExpectText("SLGPlayerBattleReport/Enemy/InjuryNum", "150");
  const auto problems = m_Log.Problems();
  EXPECT_EQ(std::count_if(problems.begin(), problems.end(),
                          [](const std::string& line) { return line.find("cannot be") != std::string::npos; }),
            1);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
