#include "base/Enum.h"
#include "base/Format.h"
#include "core/services/localization/Localize.h"
#include "core/world/grid/WorldGrid.h"
#include "engine/ui/ScrollView.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "game/support/NetworkTestAccess.h"
#include "messages/Mail.h"
#include "messages/Report.h"
#include "models/mail/MailList.h"
#include "models/player/UserInfo.h"
#include "panels/support/ScreenFixture.h"
#include "social/reports/MonsterChargeReportFormController.h"
#include "social/reports/SLGBattleDetailFormController.h"
#include "social/reports/SLGBattleFormationFormController.h"
#include "social/reports/SLGBattleReportFormController.h"
#include "social/reports/SLGKillMonsterReportFormController.h"
#include "social/reports/SLGPlayerBattleReportFormController.h"
#include "ui/UIExtension.h"
#include "ui/ids/social/Mail.h"
#include "ui/ids/social/Reports.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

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

// The report of a battle is one of an attack or a defence, won or lost, or a drill; a scouting or a hunt is not.
TEST(BattleReportKindTest, AttacksDefencesAndDrillsAreBattlesAndTheKindsBesideThemAreNot) {
  using enum Msg::EReportType;
  for (const auto kind : {AttackWin, AttackFailed, DefendWin, DefendFailed, ArmyExerciseWin, ArmyExerciseFailed})
    EXPECT_TRUE(SLGBattleReportFormController::IsBattleReport(EnumValue(kind))) << EnumValue(kind);
  for (const auto kind : {Invalid, Scout, MonsterCharge, ManorChange})
    EXPECT_FALSE(SLGBattleReportFormController::IsBattleReport(EnumValue(kind))) << EnumValue(kind);
}

class ReportFormTest : public ScreenFixture {};

// Another mail's lock or deletion is not this report's.
// A fleet of twelve heroes has a strip of two pages beyond its first eight: the arrows page it right and back.
TEST_F(ReportFormTest, TheFormationsArrowsPageItsHeroesRightAndBack) {
  Msg::PbArmy fleet;
  for (int hero = 0; hero < 12; ++hero) fleet.Heros.push_back(Msg::PbHero({.TableId = 1 + hero % 2}));
  Open(UIFormId::SLGBattleFormation, fleet);
  m_Player.Advance(1);
  const auto position = [this] {
    return m_Player.Find("SLGBattleFormation/ScrollView")->GetComponent<ScrollView>()->HorizontalNormalizedPosition();
  };
  ASSERT_FLOAT_EQ(position(), 0);
  m_Player.Tap("SLGBattleFormation/RightArrow");
  m_Player.Advance(1);
  EXPECT_FLOAT_EQ(position(), 0.5f);
  m_Player.Tap("SLGBattleFormation/LeftArrow");
  m_Player.Advance(1);
  EXPECT_FLOAT_EQ(position(), 0);
}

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

// The harbour held: the player defended his own cell, with its defences, so his side is the defender's and shows
// what the defences stood at; the fleet's formation lists its bonuses. The raider lost 250 of 400, the player 100 of
// his 500 fit and 30 wounded: 500 - 100 = 400 survive. The defence held reads green; had it fallen, red.
TEST_F(ReportFormTest, ADefenceOfTheHarbourShowsTheDefencesAndTheFleetsBonuses) {
  const Vector2Int harbour{470, 320};
  const Msg::PbVector2 cell({.X = harbour.x, .Y = harbour.y});
  const Msg::PbArmy raider({.OwnerId = 5,
                            .Soldiers = {Msg::PbSoldier({.TableId = 201, .Health = 400})},
                            .Pos = cell,
                            .OwnerName = "Black Maren"});
  // Bonus 1 is the fleet's size, a plain count.
  const Msg::PbArmy fleet({.OwnerId = Get<UserInfo>().UserId,
                           .Soldiers = {Msg::PbSoldier({.TableId = 101, .Health = 500, .Injury = 30})},
                           .Pos = cell,
                           .OwnerName = Get<UserInfo>().UserName,
                           .CityId = WorldGrid::PosToCellId(harbour),
                           .Attrs = {Msg::PbUserAttr({.Type = 1, .Num = 350})}});
  const Msg::PbBattle battle(
      {.Defender = fleet,
       .Intruder = raider,
       .DefenderRounds = {Msg::PbRound({.Soldiers = {Msg::PbSoldier({.TableId = 101, .Health = 100})}})},
       .IntruderRounds = {Msg::PbRound({.Soldiers = {Msg::PbSoldier({.TableId = 201, .Health = 250})}})},
       .Pos = cell,
       .Result = Msg::EFightResule::FrDefenderWin});
  Open(UIFormId::SLGPlayerBattleReport, Msg::NsPlayerBattleReport({.Battle = battle, .CityDefence = 350}));
  const auto text = [this](const std::string& element) {
    return TextOf(m_Player.Find("SLGPlayerBattleReport/" + element));
  };
  m_Player.ExpectText("SLGPlayerBattleReport/ResultText", "The defence held");
  m_Player.ExpectTint("SLGPlayerBattleReport/ResultText", "#379407");
  EXPECT_EQ(text("ResourceText"), "Resources taken");
  EXPECT_EQ(text("Friend/DestoryNum"), "250");
  EXPECT_EQ(text("Friend/DeadNum"), "100");
  EXPECT_EQ(text("Friend/SurvivalNum"), "400");
  EXPECT_EQ(text("Friend/InjuryNum"), "30");
  EXPECT_EQ(text("Friend/CityDefence"), "City defence");
  EXPECT_EQ(text("Friend/CityDefenceNum"), "350");
  m_Player.ExpectHidden("SLGPlayerBattleReport/Enemy/CityDefenceNum");
  m_Player.Tap("SLGPlayerBattleReport/Detial");
  m_Player.WaitOpen("SLGBattleFormation");
  m_Player.ExpectText("SLGBattleFormation/ScrollAttrRoot/#1/AttName", "Fleet size");
  m_Player.ExpectText("SLGBattleFormation/ScrollAttrRoot/#1/AttNum", "350");
  UIExtension::CloseUIForm(UIFormId::SLGBattleFormation);
  UIExtension::CloseUIForm(UIFormId::SLGPlayerBattleReport);
  m_Player.WaitClosed("SLGPlayerBattleReport");
  Msg::PbBattle fallen = battle;
  fallen.Result = Msg::EFightResule::FrIntruderWin;
  Open(UIFormId::SLGPlayerBattleReport, Msg::NsPlayerBattleReport({.Battle = fallen}));
  m_Player.ExpectTint("SLGPlayerBattleReport/ResultText", "#B42B28");
}

// The detail's headings say on which side the player's fleet fought.
TEST_F(ReportFormTest, TheDetailsHeadingsFindThePlayersFleetOnItsSide) {
  constexpr auto kKind = Msg::EMailType::BattleReport;
  const int64_t self = Get<UserInfo>().UserId;
  const auto army = [](int64_t owner, int soldier, int before, int after) {
    return Msg::PbReportArmy(
        {.Before = Msg::PbArmy(
             {.OwnerId = owner, .Soldiers = {Msg::PbSoldier({.TableId = soldier, .Health = before})}, .HeadIconId = 1}),
         .After =
             Msg::PbArmy({.OwnerId = owner, .Soldiers = {Msg::PbSoldier({.TableId = soldier, .Health = after})}})});
  };
  Msg::PbReportArmy raider = army(5, 201, 400, 150);
  raider.DestroyTrap = 3;
  raider.DestroyArmies = 2;
  // A second ship of the raid destroyed no trap, and its count of fleets is one that cannot be.
  Msg::PbReportArmy escort = army(6, 301, 200, 200);
  escort.DestroyArmies = -1;
  const Msg::PbReportHead head(
      {.MailHead = Msg::PbMailHead({.Id = 995, .MailType = kKind, .ReceiverId = self, .Ticks = 1}),
       .ReportType = Msg::EReportType::DefendWin});
  Get<MailList>().On(Msg::NsAddNewMail({.MailType = kKind, .Head = head.ToBytes()}));
  Get<MailList>().On(Msg::NsGetMailBody(
      {.MailId = 995,
       .MailType = kKind,
       .MailBody = Msg::PbBattleReportBody(
                       {.Result = Msg::EFightResule::FrDefenderWin,
                        .AttackTeam = Msg::PbReportTeam({.TeamMaster = 5, .Armies = {raider, escort}}),
                        .DefendTeam = Msg::PbReportTeam({.TeamMaster = self, .Armies = {army(self, 101, 500, 400)}})})
                       .ToBytes()}));
  Open(UIFormId::SLGBattleDetail, SLGBattleDetailFormController::Parameters{.MailType = kKind, .MailId = 995});
  m_Player.ExpectText("SLGBattleDetail/AttackTopTitleDescription", "Attackers");
  m_Player.ExpectText("SLGBattleDetail/DefendTopTitleDescription", "Defenders, with your fleet");
  // What the raider destroyed: three traps and two fleets.
  m_Player.ExpectText("SLGBattleDetail/AttackDetail/#1/DestroyTrap", "3");
  m_Player.ExpectText("SLGBattleDetail/AttackDetail/#1/DestroyArmies", "2");
  m_Player.ExpectText("SLGBattleDetail/AttackDetail/#2/DestroyTrap", "0");
  m_Player.ExpectText("SLGBattleDetail/AttackDetail/#2/DestroyArmies", "-");
  // A replay tells one fleet's fight: the report of a raid of two ships offers none.
  UIExtension::CloseUIForm(UIFormId::SLGBattleDetail);
  m_Player.WaitClosed("SLGBattleDetail");
  Open(UIFormId::SLGBattleReport, SLGBattleReportFormController::Parameters{.MailId = 995});
  m_Player.ExpectHidden("SLGBattleReport/Replay_btn");
}

// Each side lists its bonuses that are not nothing, the first kind of bonus among them; a side with none says so, and
// below that it has blank lines, as many as the other side's bonuses.
TEST_F(ReportFormTest, TheBonusesOfBothSidesStandSideBySideFromTheFirstKind) {
  constexpr auto kKind = Msg::EMailType::BattleReport;
  const int64_t self = Get<UserInfo>().UserId;
  const auto army = [](int64_t owner, std::vector<Msg::PbUserAttr> attrs) {
    Msg::PbArmy side(
        {.OwnerId = owner, .Soldiers = {Msg::PbSoldier({.TableId = 101, .Health = 100})}, .HeadIconId = 1});
    side.Attrs = std::move(attrs);
    return Msg::PbReportArmy({.Before = side, .After = side});
  };
  const Msg::PbReportHead head(
      {.MailHead = Msg::PbMailHead({.Id = 996, .MailType = kKind, .ReceiverId = self, .Ticks = 1}),
       .ReportType = Msg::EReportType::AttackWin});
  Get<MailList>().On(Msg::NsAddNewMail({.MailType = kKind, .Head = head.ToBytes()}));
  const std::vector<Msg::PbUserAttr> bonuses = {Msg::PbUserAttr({.Type = 0, .Num = 50}),
                                                Msg::PbUserAttr({.Type = 1, .Num = 350})};
  Get<MailList>().On(Msg::NsGetMailBody(
      {.MailId = 996,
       .MailType = kKind,
       .MailBody = Msg::PbBattleReportBody(
                       {.Result = Msg::EFightResule::FrIntruderWin,
                        .AttackTeam = Msg::PbReportTeam({.TeamMaster = self, .Armies = {army(self, bonuses)}}),
                        .DefendTeam = Msg::PbReportTeam(
                            {.TeamMaster = 5, .Armies = {army(5, {Msg::PbUserAttr({.Type = 1, .Num = 0})})}})})
                       .ToBytes()}));
  Open(UIFormId::SLGBattleReport, SLGBattleReportFormController::Parameters{.MailId = 996});
  m_Player.Advance(1);
  m_Player.ExpectVisible("SLGBattleReport/Replay_btn");
  for (const char* side : {"AttackAttrList", "DefendAttrList"})
    m_Player.ExpectRows(Format("SLGBattleReport/{0}", side), 2);
  m_Player.ExpectText("SLGBattleReport/AttackAttrList/#1", "Fleet size bonus 5.00%");
  m_Player.ExpectText("SLGBattleReport/AttackAttrList/#2", "Fleet size 350");
  m_Player.ExpectText("SLGBattleReport/DefendAttrList/#1", "No bonuses");
  m_Player.ExpectText("SLGBattleReport/DefendAttrList/#2", "");
}

// A won hunt without spoils shows its experience when it brought one point or more, and when none the lost look,
// which names the monster that held.
TEST_F(ReportFormTest, AHuntsExperienceShowsFromItsFirstPoint) {
  constexpr auto kKind = Msg::EMailType::KillMonsterReport;
  const int64_t self = Get<UserInfo>().UserId;
  for (const int exp : {0, 1}) {
    SCOPED_TRACE(exp);
    const int64_t id = 990 + exp;
    const Msg::PbReportHead head(
        {.MailHead = Msg::PbMailHead({.Id = id, .MailType = kKind, .ReceiverId = self, .Ticks = 1}),
         .ReportType = Msg::EReportType::KillMonsterSucceed});
    const Msg::PbArmy fleet(
        {.OwnerId = self, .Soldiers = {Msg::PbSoldier({.TableId = 101, .Health = 10})}, .HeadIconId = 1});
    Get<MailList>().On(Msg::NsAddNewMail({.MailType = kKind, .Head = head.ToBytes()}));
    Get<MailList>().On(Msg::NsGetMailBody(
        {.MailId = id,
         .MailType = kKind,
         .MailBody =
             Msg::PbKillMonsterReportBody(
                 {.AttackTeam = Msg::PbReportTeam({.Armies = {Msg::PbReportArmy({.Before = fleet, .After = fleet})}}),
                  .MonsterId = 2,
                  .Result = Msg::EFightResule::FrIntruderWin,
                  .AddLeadExp = exp})
                 .ToBytes()}));
    Open(UIFormId::SLGKillMonsterReport, SLGKillMonsterReportFormController::Parameters{.MailId = id});
    m_Player.ExpectVisible("SLGKillMonsterReport/RePlay_btn");
    if (exp > 0) {
      m_Player.ExpectText("SLGKillMonsterReport/AddLeadExp", "Experience gained +1");
    } else {
      m_Player.ExpectHidden("SLGKillMonsterReport/ResourceShow");
      m_Player.ExpectVisible("SLGKillMonsterReport/FailedShow");
      m_Player.ExpectText("SLGKillMonsterReport/FailedDescription",
                          "Your fleet could not sink Reef Crab Lv.2 and returned empty-handed.");
    }
    UIExtension::CloseUIForm(UIFormId::SLGKillMonsterReport);
    m_Player.WaitClosed("SLGKillMonsterReport");
  }
}

// A hunt's detail names each fleet that sailed: the captain's own as his, an ally's by his alliance and his name.
TEST_F(ReportFormTest, AHuntsDetailNamesEachFleetByItsCaptain) {
  constexpr auto kKind = Msg::EMailType::KillMonsterReport;
  constexpr int64_t kId = 995;
  const int64_t self = Get<UserInfo>().UserId;
  const Msg::PbReportHead head(
      {.MailHead = Msg::PbMailHead({.Id = kId, .MailType = kKind, .ReceiverId = self, .Ticks = 1}),
       .ReportType = Msg::EReportType::KillMonsterSucceed});
  const auto fleet = [](int64_t owner, const char* name, const char* league) {
    const Msg::PbArmy army({.OwnerId = owner,
                            .Soldiers = {Msg::PbSoldier({.TableId = 101, .Health = 10})},
                            .OwnerName = name,
                            .HeadIconId = 1,
                            .LeagueName = league});
    return Msg::PbReportArmy({.Before = army, .After = army});
  };
  Get<MailList>().On(Msg::NsAddNewMail({.MailType = kKind, .Head = head.ToBytes()}));
  Get<MailList>().On(Msg::NsGetMailBody(
      {.MailId = kId,
       .MailType = kKind,
       .MailBody =
           Msg::PbKillMonsterReportBody({.AttackTeam = Msg::PbReportTeam({.Armies = {fleet(self, "Marlow", "BRC"),
                                                                                     fleet(self + 1, "Bonny", "REF")}}),
                                         .MonsterId = 2,
                                         .Result = Msg::EFightResule::FrIntruderWin})
               .ToBytes()}));
  Open(UIFormId::SLGKillMonsterReport, SLGKillMonsterReportFormController::Parameters{.MailId = kId});
  m_Player.ExpectText("SLGKillMonsterReport/User/Name", "(BRC)Marlow");
  // A replay tells one fleet's fight: a hunt of two offers none.
  m_Player.ExpectHidden("SLGKillMonsterReport/RePlay_btn");
  m_Player.Tap("SLGKillMonsterReport/Detail_btn");
  m_Player.ExpectText("SLGKillMonsterReport/AttackDetail/#1/UserName", "You");
  m_Player.ExpectText("SLGKillMonsterReport/AttackDetail/#2/UserName", "(REF)Bonny");
}

// A report's lock and its deletion are the server's: the lock shows once the server has it, and the report goes once
// the server has removed it, after the player has unlocked it and confirmed.
TEST_F(ReportFormTest, LockingAndDeletingAReportGoThroughTheServer) {
  constexpr auto kKind = Msg::EMailType::BattleReport;
  Server("mail battle");
  const int64_t id = Get<MailList>().GetMailHeads(kKind)->begin()->first;
  NetworkTestAccess::Send(Msg::NcGetMailBody({.MailType = kKind, .MailId = id}));
  m_Player.Advance(0.5f);
  Open(UIFormId::SLGBattleReport, SLGBattleReportFormController::Parameters{.MailId = id});
  const auto lock = [&] { return MailList::ToMailHead(Get<MailList>().GetMailHead(kKind, id))->Lock; };
  m_Player.Tap("SLGBattleReport/Lock_btn");
  m_Player.Advance(0.5f);
  EXPECT_EQ(lock(), Msg::EMailLock::On);
  m_Player.ExpectText("SLGBattleReport/Lock_text", "Unlock");
  m_Player.Tap("SLGBattleReport/Lock_btn");
  m_Player.Advance(0.5f);
  EXPECT_EQ(lock(), Msg::EMailLock::Off);
  m_Player.Tap("SLGBattleReport/Delete_btn");
  m_Player.Tap("Confirm/Confirm");
  m_Player.WaitClosed("SLGBattleReport");
  EXPECT_FALSE(Get<MailList>().GetMailHead(kKind, id));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
