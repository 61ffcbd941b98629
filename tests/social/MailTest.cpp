#include <tuple>

#include "base/Format.h"
#include "core/services/localization/Localize.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "core/world/scene/WorldCamera.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "game/support/NetworkTestAccess.h"
#include "messages/Mail.h"
#include "models/mail/MailList.h"
#include "models/mail/MailScreenParams.h"
#include "models/player/UserInfo.h"
#include "panels/support/ScreenFixture.h"
#include "social/mail/MailUtils.h"
#include "social/mail/SLGResourceCollectionFormController.h"
#include "social/reports/MonsterChargeReportFormController.h"
#include "support/LogCapture.h"
#include "ui/UIExtension.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/social/Mail.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class MailTest : public ScreenFixture {
 protected:
  int Rows() {
    int count = 0;
    for (const auto& child : m_Player.Find("Mail/Content")->Children()) count += child->ActiveSelf();
    return count;
  }
};

TEST_F(MailTest, ThreeScoutingsAreOneRowThatReadsAndDeletesThemAll) {
  for (int i = 0; i < 3; ++i) Server("mail bescouted");
  Open(UIFormId::Mail);
  m_Player.Advance(0.2f);
  EXPECT_EQ(Rows(), 1);
  EXPECT_EQ(CountSent("NcGetMailList"), 3);

  m_Player.Tap("Mail/AllSelectBtn");
  m_Player.Tap("Mail/ConReadBtn");
  EXPECT_EQ(CountSent("NcChangeMailRead"), 1);
  m_Player.Tap("Mail/ConDelBtn");
  EXPECT_EQ(CountSent("NcRemoveMail"), 3);
  m_Player.Advance(0.2f);
  EXPECT_EQ(Rows(), 0);
}

// A report that goes while the mailbox is open takes its own row, and the others stay.
TEST_F(MailTest, AReportThatGoesTakesOnlyItsOwnRow) {
  Server("mail battle");
  Server("mail hunt");
  Open(UIFormId::Mail);
  m_Player.Advance(0.2f);
  ASSERT_EQ(Rows(), 2);
  constexpr auto kHunts = Msg::EMailType::KillMonsterReport;
  const int64_t hunt = Get<MailList>().GetMailHeads(kHunts)->begin()->first;
  NetworkTestAccess::Send(Msg::NcRemoveMail({.MailType = kHunts, .MailId = hunt}));
  m_Player.Advance(0.5f);
  EXPECT_EQ(Rows(), 1);
  m_Player.ExpectText("Mail/Content/#1/Title", "Attack won");
}

// The instance is reused: its Return button must work at every opening, and the rows of an answer that comes
// twice must show once.
TEST_F(MailTest, AReopenedWindowClosesOnReturnAndShowsEachMailOnce) {
  Server("mail bescouted");
  Open(UIFormId::Mail);
  m_Player.Tap("Mail/CollectionBtn");
  m_Player.Tap("Mail/BattleBtn");
  m_Player.Tap("Mail/CollectionBtn");
  m_Player.Tap("Mail/BattleBtn");
  m_Player.Advance(0.2f);
  EXPECT_EQ(Rows(), 1);
  for (int i = 0; i < 2; ++i) {
    m_Player.Tap("Mail/ReturnBtn");
    m_Player.WaitClosed("Mail");
    Open(UIFormId::Mail);
  }
  EXPECT_EQ(Rows(), 1);
}

// The newest scouting, whose body has not come, is asked for and left out; the others still show, and are marked read.
TEST_F(MailTest, TheListOfScoutingsShowsThoseThatHaveComeAndReadsThem) {
  for (int i = 0; i < 3; ++i) Server("mail bescouted");
  Open(UIFormId::Mail);
  m_Player.Advance(0.2f);
  const auto heads = Get<MailList>().GetMailHeads(Msg::EMailType::BattleReport);
  ASSERT_TRUE(heads && heads->size() == 3);
  const Ref<Msg::Packet> shown = heads->begin()->second;
  std::string late;
  const int64_t newest = MailList::ToMailHead(shown)->Ticks + 1;
  Msg::PbReportHead(
      {.MailHead = Msg::PbMailHead({.Id = 999, .MailType = Msg::EMailType::BattleReport, .Ticks = newest}),
       .ReportType = Msg::EReportType::BeScouted})
      .WriteTo(late);
  Get<MailList>().On(Msg::NsAddNewMail({.MailType = Msg::EMailType::BattleReport, .Head = late}));
  m_Errors.Allow("There is no such mail");
  CountSent("any");

  Open(UIFormId::SLGMailBattleReport, BattleReportParam{.Head = shown, .MailType = Msg::EMailType::BattleReport});
  int rows = 0;
  for (const auto& child : m_Player.Find("SLGMailBattleReport/BeScoutedContent")->Children().front()->Children())
    rows += child->ActiveSelf();
  EXPECT_EQ(rows, 3);
  m_Player.Advance(0.2f);
  const std::string sent = m_Client.ServerCommand("requests");
  EXPECT_NE(sent.find("NcGetMailBody"), std::string::npos);
  EXPECT_NE(sent.find("NcChangeMailRead"), std::string::npos);
  for (const auto& [id, head] : *heads) EXPECT_EQ(MailList::ToMailHead(head)->Read == Msg::EMailRead::No, id == 999);
}

// A scout is named after his alliance's tag; one of no alliance, or of a tag of blanks, by his name alone.
TEST_F(MailTest, AScoutOfNoAllianceIsNamedWithoutEmptyBrackets) {
  constexpr auto kKind = Msg::EMailType::BattleReport;
  const int64_t now = TimeHelper::ClientTicks();
  const auto scouting = [&](int64_t id, const char* name, const char* tag, Msg::EScoutTargetType target, int ago) {
    const Msg::PbReportHead head({.MailHead = Msg::PbMailHead({.Id = id, .MailType = kKind, .Ticks = now - ago}),
                                  .ReportType = Msg::EReportType::BeScouted,
                                  .Parameters = {name, tag}});
    Get<MailList>().On(Msg::NsAddNewMail({.MailType = kKind, .Head = head.ToBytes()}));
    const Msg::PbScoutBody body({.UserIcon = 1, .LeagionShortName = tag, .UserName = name, .ScoutTaretType = target});
    Get<MailList>().On(Msg::NsGetMailBody({.MailId = id, .MailType = kKind, .MailBody = body.ToBytes()}));
  };
  using Target = Msg::EScoutTargetType;
  scouting(971, "Captain Rook", "", Target::EscoutCityHall, 3);
  scouting(972, "Mara", "REF", Target::EscoutCityHall, 2);
  scouting(973, "Bonny", " \u3000", Target::EscoutResource, 1);
  Open(UIFormId::Mail);
  m_Player.Tap("Mail/BattleBtn");
  m_Player.Advance(0.2f);
  m_Player.Tap("Mail/=Scouted/../../../OpenBtn");
  m_Player.WaitOpen("SLGMailBattleReport");
  m_Player.Advance(0.2f);
  const std::string rows = "SLGMailBattleReport/BeScoutedReportRoot/BeScoutedContent/#1/";
  m_Player.ExpectText(rows + "#1/ScoutDesc", "Bonny has scouted your fleet.");
  m_Player.ExpectText(rows + "#2/ScoutDesc", "[REF] Mara has scouted your city.");
  m_Player.ExpectText(rows + "#3/ScoutDesc", "Captain Rook has scouted your city.");
}

TEST_F(MailTest, TheVerdictOfABattleFollowsTheShareLost) {
  using Figures = MailUtils::Figures;
  const auto verdict = [](bool isAttack, Msg::EFightResule result, int total, int lost) {
    Figures figures{};
    figures[MailUtils::DescriptionTotal] = total;
    figures[MailUtils::DescriptionLoss] = lost;
    return MailUtils::BattleReportDescription(isAttack, result, figures);
  };
  const auto win = Msg::EFightResule::FrIntruderWin;
  EXPECT_EQ(verdict(true, win, 100, 29), Localize("Mail_Combat29"));
  EXPECT_EQ(verdict(true, win, 100, 30), Localize("Mail_Combat33"));
  EXPECT_EQ(verdict(true, win, 100, 69), Localize("Mail_Combat33"));
  EXPECT_EQ(verdict(true, win, 100, 70), Localize("Mail_Combat78"));
  EXPECT_EQ(verdict(true, win, 0, 0), Localize("Mail_Combat78"));
  EXPECT_EQ(verdict(false, Msg::EFightResule::FrDeuce, 100, 10), Localize("Mail_Combat31"));
  EXPECT_EQ(verdict(true, Msg::EFightResule::FrCanNotFight, 100, 10), Localize("Mail_Combat30"));
}

// A scouting's row says what the scouts found, by its result and whether they went for a city: each result of the
// two has its notice, any other result reads as a success. Either may come as its value's name or its number.
TEST_F(MailTest, AScoutingRowSaysWhatTheScoutsFoundByItsResultAndTarget) {
  constexpr auto kKind = Msg::EMailType::BattleReport;
  const struct {
    const char* Result;
    const char* Target;
    const char* Desc;
  } cases[] = {{"EscoutTypeFail", "EscoutCityHall", "Your scouts could not get near the city of Wren."},
               {"2", "EscoutResource", "Your scouts could not get near the fleet of Wren."},
               {"EscoutTypeUnKnow", "1", "The city was gone when your scouts arrived."},
               {"3", "EscoutDefence", "The fleet was gone when your scouts arrived."},
               {"EscoutTypeSuccess", "3", "Your scouts are back from the fleet of Wren."},
               {"EscoutTypeNormal", "EscoutResource", "Your scouts are back from the city of Wren."}};
  int64_t id = 940;
  for (const auto& [result, target, desc] : cases) {
    ++id;
    const Msg::PbReportHead head({.MailHead = Msg::PbMailHead({.Id = id, .MailType = kKind, .Ticks = id}),
                                  .ReportType = Msg::EReportType::Scout,
                                  .Parameters = {result, "Wren", "Port", target}});
    Get<MailList>().On(Msg::NsAddNewMail({.MailType = kKind, .Head = head.ToBytes()}));
  }
  Open(UIFormId::Mail);
  m_Player.Tap("Mail/BattleBtn");
  m_Player.Advance(0.2f);
  // Newest first: the last case is the first row.
  int row = std::ssize(cases);
  for (const auto& [result, target, desc] : cases) {
    SCOPED_TRACE(Format("{0} {1}", result, target));
    m_Player.ExpectText(Format("Mail/Content/#{0}/Desc", row--), desc);
  }
  m_Player.ExpectText(Format("Mail/Content/#{0}/Title", std::ssize(cases)), "Scouting Failed");
}

// A battle's row in the mail says how it went from the captain's side: an exercise is his attack, its opponent named
// by the text of its key; a defence names the rival who came.
TEST_F(MailTest, ABattleRowSaysHowItWentAndWhoWasFought) {
  constexpr auto kKind = Msg::EMailType::BattleReport;
  using Msg::EReportType;
  const struct {
    EReportType Type;
    const char* Rival;
    const char* Title;
    const char* Desc;
  } cases[] = {{EReportType::ArmyExerciseWin, "MilitaryExerciseText1", "Attack won", "Attacked Exercise at sea"},
               {EReportType::ArmyExerciseFailed, "MilitaryExerciseText1", "Attack failed", "Attacked Exercise at sea"},
               {EReportType::DefendFailed, "Stormwick", "Defence broken", "Stormwick attacked you"}};
  int64_t id = 930;
  for (const auto& each : cases) {
    ++id;
    const Msg::PbReportHead head({.MailHead = Msg::PbMailHead({.Id = id, .MailType = kKind, .Ticks = id}),
                                  .ReportType = each.Type,
                                  .Parameters = {"0", each.Rival}});
    Get<MailList>().On(Msg::NsAddNewMail({.MailType = kKind, .Head = head.ToBytes()}));
  }
  Open(UIFormId::Mail);
  m_Player.Tap("Mail/BattleBtn");
  m_Player.Advance(0.2f);
  // Newest first: the last case is the first row.
  int row = std::ssize(cases);
  for (const auto& each : cases) {
    SCOPED_TRACE(each.Title);
    m_Player.ExpectText(Format("Mail/Content/#{0}/Title", row), each.Title);
    m_Player.ExpectText(Format("Mail/Content/#{0}/Desc", row--), each.Desc);
  }
}

// The report list marks a fight by where it was fought: a fight at a city by its side, attacker's or defender's (an
// exercise is always an attack), one away from any city by the crossed blades whichever side the captain was on.
TEST_F(MailTest, TheReportListMarksAFightByItsSideAtACityAndAsAFightAwayFromOne) {
  constexpr auto kKind = Msg::EMailType::BattleReport;
  using Msg::EReportType;
  const struct {
    EReportType Type;
    bool CityFight;
    const char* Icon;
  } cases[] = {{EReportType::AttackWin, true, "attackIcon"},          {EReportType::AttackFailed, true, "attackIcon"},
               {EReportType::ArmyExerciseFailed, true, "attackIcon"}, {EReportType::DefendFailed, true, "defenceIcon"},
               {EReportType::AttackWin, false, "fightIcon"},          {EReportType::DefendWin, false, "fightIcon"}};
  int64_t id = 960;
  for (const auto& each : cases) {
    ++id;
    const bool exercise = each.Type == EReportType::ArmyExerciseFailed;
    const Msg::PbReportHead head({.MailHead = Msg::PbMailHead({.Id = id, .MailType = kKind, .Ticks = id}),
                                  .ReportType = each.Type,
                                  .CityFight = each.CityFight,
                                  .Parameters = {"0", exercise ? "MilitaryExerciseText1" : "Stormwick"}});
    Get<MailList>().On(Msg::NsAddNewMail({.MailType = kKind, .Head = head.ToBytes()}));
  }
  Open(UIFormId::SLGMailReport, kKind);
  m_Player.Advance(0.2f);
  m_Player.ExpectRows("SLGMailReport/ScrollItemRoot/#1", std::ssize(cases));
  // Newest first: the last case is the first row.
  int row = std::ssize(cases);
  for (const auto& each : cases) {
    SCOPED_TRACE(Format("row {0}", row));
    m_Player.ExpectPicture(Format("SLGMailReport/ScrollItemRoot/#1/#{0}/Icon", row--),
                           Format("*/SLGMailReport/{0}.png", each.Icon));
  }
}

// A report row's lock and new marks start from its mail and follow what is done to that mail, and to no other, while
// the list shows it.
TEST_F(MailTest, AReportRowsLockAndNewMarksFollowItsOwnMail) {
  constexpr auto kKind = Msg::EMailType::BattleReport;
  using Msg::EMailLock, Msg::EMailRead;
  constexpr int64_t kLocked = 971, kNew = 972;
  for (const auto& [id, ticks, lock, read] :
       {std::tuple{kLocked, 2, EMailLock::On, EMailRead::Yes}, std::tuple{kNew, 1, EMailLock::Off, EMailRead::No}}) {
    const Msg::PbReportHead head(
        {.MailHead = Msg::PbMailHead({.Id = id, .MailType = kKind, .Read = read, .Lock = lock, .Ticks = ticks}),
         .ReportType = Msg::EReportType::AttackWin,
         .Parameters = {"0", "Stormwick"}});
    Get<MailList>().On(Msg::NsAddNewMail({.MailType = kKind, .Head = head.ToBytes()}));
  }
  Open(UIFormId::SLGMailReport, kKind);
  m_Player.Advance(0.2f);
  // Newest first: the locked report, then the new one.
  const auto expectMarks = [this](int row, bool locked, bool unread) {
    SCOPED_TRACE(Format("row {0}", row));
    const std::string path = Format("SLGMailReport/ScrollItemRoot/#1/#{0}/", row);
    locked ? m_Player.ExpectVisible(path + "Lock") : m_Player.ExpectHidden(path + "Lock");
    unread ? m_Player.ExpectVisible(path + "New") : m_Player.ExpectHidden(path + "New");
  };
  expectMarks(1, true, false);
  expectMarks(2, false, true);
  MailList::EAChangeLock::Fire({.MailLock = EMailLock::On, .MailId = kNew});
  MailList::EAChangeRead::Fire({.MailType = kKind, .MailId = kLocked, .MailRead = EMailRead::No});
  m_Player.Advance(0.2f);
  expectMarks(1, true, true);
  expectMarks(2, true, true);
  MailList::EAChangeLock::Fire({.MailLock = EMailLock::Off, .MailId = kLocked});
  MailList::EAChangeRead::Fire({.MailType = kKind, .MailId = kNew, .MailRead = EMailRead::Yes});
  m_Player.Advance(0.2f);
  expectMarks(1, false, true);
  expectMarks(2, true, false);
}

// The report list of each kind says what each report is: the gathering's amount, the monster sunk, the rival fought
// and the raiders that came. The sandbox's first gathering brings home 12000 and its hunt sinks the first monster, the
// Reef Crab; the raid's sample is the first wave's first pirates, the Wreckers, and the battle is the newer report.
TEST_F(MailTest, EachReportListsRowSaysWhatItsReportIs) {
  constexpr auto kBattles = Msg::EMailType::BattleReport;
  Server("mail collection");
  Server("mail hunt");
  Msg::PbReportHead raid = MonsterChargeReportFormController::Sample();
  raid.MailHead = Msg::PbMailHead({.Id = 998, .MailType = kBattles, .Ticks = 1});
  Get<MailList>().On(Msg::NsAddNewMail({.MailType = kBattles, .Head = raid.ToBytes()}));
  const Msg::PbReportHead battle({.MailHead = Msg::PbMailHead({.Id = 999, .MailType = kBattles, .Ticks = 2}),
                                  .ReportType = Msg::EReportType::AttackWin,
                                  .Parameters = {"0", "Stormwick"}});
  Get<MailList>().On(Msg::NsAddNewMail({.MailType = kBattles, .Head = battle.ToBytes()}));
  const struct {
    Msg::EMailType Kind;
    int Row;
    const char* Title;
    const char* Description;
  } cases[] = {{Msg::EMailType::CollectionReport, 1, "Gathering complete", "Gathered 12000"},
               {Msg::EMailType::KillMonsterReport, 1, "Monster sunk", "Attacked Reef Crab at sea"},
               {kBattles, 1, "Attack won", "Attacked Stormwick at sea"},
               {kBattles, 2, "Defence held", "Wreckers attacked you"}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.Title);
    Open(UIFormId::SLGMailReport, each.Kind);
    m_Player.Advance(0.2f);
    const std::string row = Format("SLGMailReport/ScrollItemRoot/#1/#{0}/", each.Row);
    m_Player.ExpectText(row + "Title", each.Title);
    m_Player.ExpectText(row + "Description", each.Description);
    UIExtension::CloseUIForm(UIFormId::SLGMailReport);
    m_Player.WaitClosed("SLGMailReport");
  }
}

// In the list of notices a notice not yet read carries the crossed swords, one read the shield.
TEST_F(MailTest, TheNoticeListMarksANoticeByWhetherItHasBeenRead) {
  constexpr auto kKind = Msg::EMailType::SystemNotification;
  Server("mail welcome");
  const int64_t id = Get<MailList>().GetMailHeads(kKind)->begin()->first;
  const char* const icon = "SLGMailReport/ScrollItemRoot/#1/#1/Icon";
  Open(UIFormId::SLGMailReport, kKind);
  m_Player.Advance(0.2f);
  m_Player.ExpectPicture(icon, "*/SLGMailReport/attackIcon.png");
  UIExtension::CloseUIForm(UIFormId::SLGMailReport);
  m_Player.WaitClosed("SLGMailReport");
  Get<MailList>().On(Msg::NsChangeMailRead({.MailType = kKind, .MailIdList = {id}}));
  Open(UIFormId::SLGMailReport, kKind);
  m_Player.Advance(0.2f);
  m_Player.ExpectPicture(icon, "*/SLGMailReport/defenceIcon.png");
}

// A gathering's completion rewards are framed in light, its chance finds are not; a report opened again frames each
// completion reward once.
TEST_F(MailTest, AGatheringFramesItsCompletionRewardsInLight) {
  Server("mail collection");
  const auto framed = [this](const std::string& root) {
    int count = 0;
    std::function<void(const Handle<SceneObject>&)> look = [&](const Handle<SceneObject>& object) {
      count += object->Name().starts_with("EFF_tishi_kuang");
      for (const auto& child : object->Children()) look(child);
    };
    look(m_Player.Find("SLGResourceCollection/" + root));
    return count;
  };
  Open(UIFormId::Mail);
  m_Player.Tap("Mail/CollectionBtn");
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    m_Player.Tap("Mail/=Gathering complete/../../../OpenBtn");
    m_Player.WaitOpen("SLGResourceCollection");
    m_Player.Advance(1);
    // The sandbox's gathering finds one item by chance and two for its completion.
    EXPECT_EQ(framed("RandomRewardRoot"), 0);
    EXPECT_EQ(framed("CompleteRewardRoot"), 2);
    m_Player.Back();
    m_Player.WaitClosed("SLGResourceCollection");
  }
}

// A gathering says that it brought nothing only when it found nothing by chance and earned nothing by completing.
TEST_F(MailTest, AGatheringSaysItBroughtNothingOnlyWhenBothItsRewardListsAreEmpty) {
  const auto sample = SLGResourceCollectionFormController::Sample();
  const Msg::PbLootResult item = sample.body->EndLootResults.at(0);
  const struct {
    std::vector<Msg::PbLootResult> Finds, Rewards;
    bool Nothing;
  } cases[] = {{{}, {item}, false}, {{item}, {}, false}, {{}, {}, true}};
  for (const auto& [finds, rewards, nothing] : cases) {
    SCOPED_TRACE(Format("{0} found, {1} earned", finds.size(), rewards.size()));
    Msg::PbCollectionReportBody body = *sample.body;
    body.LootResults = finds;
    body.EndLootResults = rewards;
    Open(UIFormId::SLGResourceCollection, SLGResourceCollectionFormController::Parameters{
                                              .MailId = 1, .body = MakeRef<Msg::PbCollectionReportBody>(body)});
    const std::string panel = "SLGResourceCollection/NoHaveRewardPanel";
    nothing ? m_Player.ExpectVisible(panel) : m_Player.ExpectHidden(panel);
    UIExtension::CloseUIForm(UIFormId::SLGResourceCollection);
    m_Player.WaitClosed("SLGResourceCollection");
  }
}

// The other side of a battle shows its own portrait: a sea monster's, or the drill's captain's card. The spoils show
// by kind, gold and iron to stone, each kind's own amount and none for a kind not taken.
TEST_F(MailTest, ABattleReportShowsTheOtherSidesPortraitAndTheSpoilsByKind) {
  constexpr auto kKind = Msg::EMailType::BattleReport;
  const int64_t self = Get<UserInfo>().UserId;
  const struct {
    int64_t MailId;
    Msg::EReportType Kind;
    bool IsMonster;
    const char* Portrait;
  } cases[] = {{981, Msg::EReportType::AttackWin, true, "*/MonsterIcon/CrabDeepMedal192.png"},
               {982, Msg::EReportType::ArmyExerciseWin, false, "*/HeroCard/HeroHead1.png"}};
  for (const auto& [id, kind, isMonster, portrait] : cases) {
    SCOPED_TRACE(id);
    const Msg::PbReportHead head(
        {.MailHead = Msg::PbMailHead({.Id = id, .MailType = kKind, .ReceiverId = self, .Ticks = 1}),
         .ReportType = kind});
    const auto army = [](int64_t owner, bool monster) {
      // A drill's opponent is named by a text key.
      const Msg::PbArmy side({.OwnerId = owner,
                              .Soldiers = {Msg::PbSoldier({.TableId = 101, .Health = 10})},
                              .OwnerName = owner == 0 ? "MilitaryExerciseText1" : "Marlow",
                              .HeadIconId = 1,
                              .IsMonster = monster});
      const auto goods = [](int kind) { return Msg::PbResource({.Type = kind, .Num = 100 * kind}); };
      return Msg::PbReportArmy({.Before = side, .After = side, .Resources = {goods(1), goods(3), goods(6)}});
    };
    Get<MailList>().On(Msg::NsAddNewMail({.MailType = kKind, .Head = head.ToBytes()}));
    Get<MailList>().On(Msg::NsGetMailBody(
        {.MailId = id,
         .MailType = kKind,
         .MailBody = Msg::PbBattleReportBody(
                         {.Result = Msg::EFightResule::FrIntruderWin,
                          .AttackTeam = Msg::PbReportTeam({.TeamMaster = self, .Armies = {army(self, false)}}),
                          .DefendTeam = Msg::PbReportTeam({.Armies = {army(0, isMonster)}})})
                         .ToBytes()}));
    Open(UIFormId::SLGMailBattleReport,
         BattleReportParam{.Head = Get<MailList>().GetMailHead(kKind, id), .MailType = kKind, .MailId = id});
    m_Player.ExpectPicture("SLGMailBattleReport/BattleContent/OtherHeroIcon", portrait);
    for (const auto& [kind, shown] : {std::pair{1, "x100"}, {3, "x300"}, {4, "x0"}, {6, "x600"}})
      m_Player.ExpectText(Format("SLGMailBattleReport/BattleContent/ProfitNum{0}", kind), shown);
    UIExtension::CloseUIForm(UIFormId::SLGMailBattleReport);
    m_Player.WaitClosed("SLGMailBattleReport");
  }
}

// A pirate raid's report opened as a battle report, as a shared one is, shows the raiders' ship and the captain.
TEST_F(MailTest, ARaidOpenedAsABattleReportShowsTheRaidersShipAndTheCaptain) {
  constexpr auto kKind = Msg::EMailType::BattleReport;
  Msg::PbReportHead raid = MonsterChargeReportFormController::Sample();
  raid.MailHead.Mutable().Id = 983;
  raid.MailHead.Mutable().MailType = kKind;
  Get<MailList>().On(Msg::NsAddNewMail({.MailType = kKind, .Head = raid.ToBytes()}));
  Open(UIFormId::SLGMailBattleReport,
       BattleReportParam{.Head = Get<MailList>().GetMailHead(kKind, 983), .MailType = kKind, .MailId = 983});
  for (const char* ship : {"PirateIcon", "BDPirateIcon"})
    m_Player.ExpectPicture(Format("SLGMailBattleReport/BattlePirateContent/{0}", ship),
                           "*/SlgShipIcon/PirateFlagSteel256.png");
  m_Player.ExpectPicture("SLGMailBattleReport/BattlePirateContent/SelfHeroIcon",
                         "*/SlgLordHead/PirateCaptainNavyMedal192.png");
  // The raid was held off seven minutes before the clock's time, on its first day.
  m_Player.ExpectText("SLGMailBattleReport/BattlePirateContent/TimeText", "2026-06-01 *");
}

// A report's row marks its spoils only when it brought any: a hunt of one spoil has the mark, one of none has not.
TEST_F(MailTest, AReportRowMarksItsSpoilsOnlyWhenThereAreAny) {
  constexpr auto kKind = Msg::EMailType::KillMonsterReport;
  const int64_t now = TimeHelper::ClientTicks();
  const auto hunt = [&](int64_t id, const char* spoils, int64_t ticks) {
    const Msg::PbReportHead head({.MailHead = Msg::PbMailHead({.Id = id, .MailType = kKind, .Ticks = ticks}),
                                  .ReportType = Msg::EReportType::KillMonsterSucceed,
                                  .Parameters = {spoils}});
    Get<MailList>().On(Msg::NsAddNewMail({.MailType = kKind, .Head = head.ToBytes()}));
  };
  hunt(994, "1", now - 1);
  hunt(995, "0", now);
  // A raid's row counts the captain's power in its place: marked for any power, unmarked for none.
  const auto raid = [&](int64_t id, const char* power, int64_t ticks) {
    Msg::PbReportHead head = MonsterChargeReportFormController::Sample();
    head.MailHead = Msg::PbMailHead({.Id = id, .MailType = Msg::EMailType::BattleReport, .Ticks = ticks});
    head.Parameters.at(0) = power;
    Get<MailList>().On(Msg::NsAddNewMail({.MailType = Msg::EMailType::BattleReport, .Head = head.ToBytes()}));
  };
  raid(996, "1", now - 3);
  raid(997, "0", now - 2);
  Open(UIFormId::Mail);
  m_Player.Tap("Mail/BattleBtn");
  m_Player.Advance(0.2f);
  m_Player.ExpectRows("Mail/Content", 4);
  m_Player.ExpectHidden("Mail/Content/#1/ItemIcon");
  m_Player.ExpectVisible("Mail/Content/#2/ItemIcon");
  m_Player.ExpectHidden("Mail/Content/#3/ItemIcon");
  m_Player.ExpectVisible("Mail/Content/#4/ItemIcon");
}

// A scout report shows each amount that the scouts saw; one below zero cannot be, and shows as none.
TEST_F(MailTest, AScoutReportShowsAnAmountBelowZeroAsNone) {
  constexpr auto kKind = Msg::EMailType::BattleReport;
  const Msg::PbReportHead head({.MailHead = Msg::PbMailHead({.Id = 997, .MailType = kKind, .Ticks = 1}),
                                .ReportType = Msg::EReportType::Scout,
                                .Parameters = {"EscoutTypeSuccess", "Wren", "Port", "EscoutCityHall"}});
  Get<MailList>().On(Msg::NsAddNewMail({.MailType = kKind, .Head = head.ToBytes()}));
  Get<MailList>().On(Msg::NsGetMailBody(
      {.MailId = 997,
       .MailType = kKind,
       .MailBody = Msg::PbScoutBody({.UserIcon = 1, .IsShowResource = true, .Moneys = {-5000, 700}, .UserName = "Wren"})
                       .ToBytes()}));
  Open(UIFormId::SLGMailBattleReport,
       BattleReportParam{.Head = Get<MailList>().GetMailHead(kKind, 997), .MailType = kKind, .MailId = 997});
  m_Player.ExpectText("SLGMailBattleReport/Item0Text", "x0");
  m_Player.ExpectText("SLGMailBattleReport/Item1Text", "x700");
}

// A notice's line too long for its row ends in dots at the type of the rows beside it, in the mailbox and in the
// list of every notice alike.
TEST_F(MailTest, ALongNoticeKeepsTheTypeOfTheRowsBesideIt) {
  Server("mail welcome");
  Server("mail target-gone");
  const auto expectOneSize = [this](const std::string& path) {
    const auto text = m_Player.Find(path)->GetComponent<Text>();
    EXPECT_EQ(text->Layout().FontSize(), text->FontSize()) << path << ": " << text->GetText();
  };
  Open(UIFormId::Mail);
  m_Player.Tap("Mail/SystemBtn");
  m_Player.Advance(0.2f);
  for (const char* row : {"Mail/Content/#1/Desc", "Mail/Content/#2/Desc"}) expectOneSize(row);
  m_Player.Back();
  m_Player.WaitClosed("Mail");
  Open(UIFormId::SLGMailReport, Msg::EMailType::SystemNotification);
  m_Player.Advance(0.2f);
  expectOneSize("SLGMailReport/ScrollItemRoot/#1/Description");
}

// Each tab's first row says what its mail is: the gathering's amount, the alliance's transports, the notice's title,
// and the conversation's correspondent, last letter, day and unread count.
TEST_F(MailTest, EachTabsRowsSayWhatTheirMailIs) {
  Server("mail collection");
  Server("mail transport");
  Server("mail welcome");
  Server("letter Bonny Fair winds");
  Server("letter Bonny Timber?");
  Open(UIFormId::Mail);
  const auto expectRow = [this](const char* tab, const char* element, const std::string& text) {
    m_Player.Tap(std::string("Mail/") + tab);
    m_Player.Advance(0.2f);
    m_Player.ExpectText(std::string("Mail/Content/#1/") + element, text);
  };
  // The sandbox's first gathering brings home 12000.
  expectRow("CollectionBtn", "Title", "Gathering complete");
  expectRow("CollectionBtn", "Desc", "Gathered 12000");
  expectRow("LeagueBtn", "Title", "Transport reports");
  expectRow("LeagueBtn", "Desc", "Supplies sent to and from your allies.");
  expectRow("SystemBtn", "Title", "Welcome, Captain");
  expectRow("SystemBtn", "Desc", "The sea is wide and the tide is turning. Good luck!");
  // Bonny sails in no alliance, so no tag stands before the name.
  expectRow("PersonalBtn", "LetterTo", "*Bonny");
  expectRow("PersonalBtn", "LetterContent", "Timber?");
  expectRow("PersonalBtn", "LetterCount", "2");
  expectRow("PersonalBtn", "DateText", "06-01");
}

// The tabs stand side by side, so a badge that reached over its tab's edge would read as its neighbour's: the welcome
// letter's, left unread, as the letters' badge once the letters have been read.
TEST_F(MailTest, EachTabsBadgeStandsWithinItsOwnTab) {
  Server("mail battle");
  Server("mail collection");
  Server("mail transport");
  Server("mail welcome");
  Server("letter Bonny Fair winds");
  Open(UIFormId::Mail);
  m_Player.Advance(0.5f);
  for (const char* tab : {"Battle", "Collection", "League", "System", "Personal"}) {
    SCOPED_TRACE(tab);
    const Rect button = m_Player.Shown(Format("Mail/{0}Btn", tab));
    const Rect badge = m_Player.Shown(Format("Mail/{0}RedPoint/RedPoint/RedDotPanel/RedNum", tab));
    ASSERT_FALSE(badge.IsEmpty());
    EXPECT_GE(badge.Min().x, button.Min().x);
    EXPECT_LE(badge.Max().x, button.Max().x);
  }
}

// The alliance's tab shows each of its notices, and one row for all its transports.
TEST_F(MailTest, TheAllianceTabShowsEachNoticeAndOneRowForItsTransports) {
  Server("mail transport");
  Server("mail transport");
  Open(UIFormId::Mail);
  m_Player.Tap("Mail/LeagueBtn");
  m_Player.Advance(0.5f);
  const auto notice = [](int64_t id) {
    const std::string type = std::to_string(EnumValue(Msg::ESystemNotification::FirstLogin));
    return Msg::PbReportHead({.MailHead = Msg::PbMailHead({.Id = id, .MailType = Msg::EMailType::League, .Ticks = id}),
                              .ReportType = Msg::EReportType::SystemNotification,
                              .Parameters = {type, "0"}})
        .ToBytes();
  };
  Get<MailList>().On(Msg::NsGetMailList({.MailType = Msg::EMailType::League, .Heads = {notice(961), notice(962)}}));
  m_Player.Advance(0.5f);
  EXPECT_EQ(Rows(), 3);
  m_Player.ExpectText("Mail/Content/#1/Title", "Transport reports");
  m_Player.ExpectText("Mail/Content/#3/Title", "Welcome, Captain");
}

// The alliance's tab shows its transports also when their list came before its notices were ever asked for (the
// player left the tab before its first answer): the visit asks for the notices, and shows the tab with their answer.
TEST_F(MailTest, TheAllianceTabAsksForItsNoticesWhenOnlyItsTransportsHaveCome) {
  Server("mail transport");
  // With a battle to show, the mail stays on the battles until the alliance's tab is tapped.
  Server("mail battle");
  Open(UIFormId::Mail);
  Get<MailList>().On(Msg::NsGetMailList({.MailType = Msg::EMailType::TransportReport}));
  ASSERT_FALSE(Get<MailList>().GetIsInit(Msg::EMailType::League));
  m_Player.Tap("Mail/LeagueBtn");
  m_Player.Advance(0.5f);
  m_Player.ExpectText("Mail/Content/#1/Title", "Transport reports");
}

// A hunt's replay fetched from its report plays without a warning in the log.
TEST_F(MailTest, AHuntsReplayFromItsReportWarnsOfNothing) {
  const LogCapture log;
  Server("mail hunt");
  Open(UIFormId::Mail);
  m_Player.Tap("Mail/=Monster sunk/../../../OpenBtn");
  m_Player.WaitOpen("SLGMailBattleReport");
  m_Player.Tap("SLGMailBattleReport/KillMonsterContent/ReplayBtn");
  m_Player.WaitOpen("ReplayBattle");
  m_Player.Advance(3);
  EXPECT_THAT(log.Problems(), testing::IsEmpty());
}

// What select mode marks read and deletes, the server does: the mailbox changes with its answers, not with the taps.
TEST_F(MailTest, SelectModeReadsAndDeletesAtTheServer) {
  using Kind = Msg::EMailType;
  Server("mail battle");
  Server("mail hunt");
  Server("letter Bonny Fair winds");
  const auto unread = [this](Kind kind) {
    int count = 0;
    for (const auto& [id, head] : *Get<MailList>().GetMailHeads(kind))
      count += MailList::ToMailHead(head)->Read == Msg::EMailRead::No;
    return count;
  };
  Open(UIFormId::Mail);
  m_Player.Advance(0.2f);
  ASSERT_EQ(unread(Kind::BattleReport) + unread(Kind::KillMonsterReport), 2);
  m_Player.Tap("Mail/AllSelectBtn");
  m_Player.Tap("Mail/ConReadBtn");
  m_Player.Advance(0.5f);
  EXPECT_EQ(unread(Kind::BattleReport) + unread(Kind::KillMonsterReport), 0);
  m_Player.Tap("Mail/ConDelBtn");
  m_Player.Advance(0.5f);
  EXPECT_EQ(Get<MailList>().GetMailCount(Kind::BattleReport) + Get<MailList>().GetMailCount(Kind::KillMonsterReport),
            0);
  m_Player.Tap("Mail/CancelSelectBtn");

  m_Player.Tap("Mail/PersonalBtn");
  m_Player.Advance(0.2f);
  m_Player.Tap("Mail/AllSelectBtn");
  ASSERT_EQ(unread(Kind::MailLetter), 1);
  m_Player.Tap("Mail/ConReadBtn");
  m_Player.Advance(0.5f);
  EXPECT_EQ(unread(Kind::MailLetter), 0);
  m_Player.Tap("Mail/ConDelBtn");
  m_Player.Advance(0.5f);
  EXPECT_EQ(Get<MailList>().GetMailCount(Kind::MailLetter), 0);
}

// In select mode a tap on a row marks or unmarks that row alone, the mark of the whole list follows whether every row
// is marked, and a read reads the marked rows only.
TEST_F(MailTest, SelectModeMarksRowsOneByOne) {
  using Kind = Msg::EMailType;
  Server("mail battle");
  Server("mail hunt");
  const auto unread = [this] {
    int count = 0;
    for (const Kind kind : {Kind::BattleReport, Kind::KillMonsterReport}) {
      for (const auto& [id, head] : *Get<MailList>().GetMailHeads(kind))
        count += MailList::ToMailHead(head)->Read == Msg::EMailRead::No;
    }
    return count;
  };
  Open(UIFormId::Mail);
  m_Player.Advance(0.2f);
  ASSERT_EQ(unread(), 2);
  m_Player.Tap("Mail/AllSelectBtn");
  m_Player.ExpectVisible("Mail/AllSelectedIcon");
  m_Player.ExpectVisible("Mail/Content/#1/SelectedIcon");
  m_Player.Tap("Mail/Content/#1/SelectedBg");
  m_Player.ExpectHidden("Mail/Content/#1/SelectedIcon");
  m_Player.ExpectVisible("Mail/Content/#2/SelectedIcon");
  m_Player.ExpectHidden("Mail/AllSelectedIcon");
  m_Player.Tap("Mail/ConReadBtn");
  m_Player.Advance(0.5f);
  EXPECT_EQ(unread(), 1);
  m_Player.Tap("Mail/Content/#1/SelectedBg");
  m_Player.ExpectVisible("Mail/AllSelectedIcon");
  m_Player.Tap("Mail/AllSelectBtn");
  m_Player.ExpectHidden("Mail/Content/#1/SelectedIcon");
  m_Player.ExpectHidden("Mail/Content/#2/SelectedIcon");
}

// A battle's report tells from the captain's side how it went and what it took: his attack won or failed brings
// plunder, his defence held or broken costs losses; the flag flies for a win only.
TEST_F(MailTest, ABattleReportTellsHowItWentFromTheCaptainsSide) {
  constexpr auto kKind = Msg::EMailType::BattleReport;
  constexpr int64_t kRival = 5;
  const int64_t self = Get<UserInfo>().UserId;
  using Msg::EReportType;
  const struct {
    EReportType Type;
    const char* Result;
    const char* Gains;
    bool Won;
  } cases[] = {{EReportType::AttackWin, "Attack won", "Plunder", true},
               {EReportType::DefendFailed, "Defence broken", "Losses", false},
               {EReportType::DefendWin, "Defence held", "Losses", true},
               {EReportType::AttackFailed, "Attack failed", "Plunder", false}};
  int64_t id = 910;
  for (const auto& each : cases) {
    SCOPED_TRACE(each.Result);
    ++id;
    const bool attacks = each.Type == EReportType::AttackWin || each.Type == EReportType::AttackFailed;
    const auto team = [](int64_t owner) {
      const Msg::PbArmy side({.OwnerId = owner,
                              .Soldiers = {Msg::PbSoldier({.TableId = 101, .Health = 10})},
                              .OwnerName = "Marlow",
                              .HeadIconId = 1});
      return Msg::PbReportTeam({.TeamMaster = owner, .Armies = {Msg::PbReportArmy({.Before = side, .After = side})}});
    };
    const Msg::PbReportHead head(
        {.MailHead = Msg::PbMailHead({.Id = id, .MailType = kKind, .ReceiverId = self, .Ticks = 1}),
         .ReportType = each.Type});
    const Msg::PbBattleReportBody body({.Result = Msg::EFightResule::FrIntruderWin,
                                        .AttackTeam = team(attacks ? self : kRival),
                                        .DefendTeam = team(attacks ? kRival : self)});
    Get<MailList>().On(Msg::NsAddNewMail({.MailType = kKind, .Head = head.ToBytes()}));
    Get<MailList>().On(Msg::NsGetMailBody({.MailId = id, .MailType = kKind, .MailBody = body.ToBytes()}));
    Open(UIFormId::SLGMailBattleReport,
         BattleReportParam{.Head = Get<MailList>().GetMailHead(kKind, id), .MailType = kKind, .MailId = id});
    const std::string view = "SLGMailBattleReport/BattleContent/";
    m_Player.ExpectText(view + "BattleResultText", each.Result);
    m_Player.ExpectText(view + "GainProfitTitle", each.Gains);
    each.Won ? m_Player.ExpectVisible(view + "BuntingIcon") : m_Player.ExpectHidden(view + "BuntingIcon");
    each.Won ? m_Player.ExpectHidden(view + "BuntingIconFail") : m_Player.ExpectVisible(view + "BuntingIconFail");
    m_Player.Tap("SLGMailBattleReport/ReturnBtn");
    m_Player.WaitClosed("SLGMailBattleReport");
  }
}

// The detail reads each side's figures from that side's army and team: the strength it lost (four swordsmen of one
// point, ten of 1.4), the defences it destroyed and its own left to repair. No two figures are alike, so that reading
// one for another shows.
TEST_F(MailTest, ABattlesDetailReadsEachSidesFiguresFromItsOwnArmy) {
  constexpr auto kKind = Msg::EMailType::BattleReport;
  constexpr int64_t kId = 930;
  constexpr int64_t kRival = 5;
  const int64_t self = Get<UserInfo>().UserId;
  const auto team = [](int64_t owner, const char* name, int soldier, int sailed, int fit, int traps, int armies,
                       int repair) {
    const auto fleet = [&](int health) {
      return Msg::PbArmy({.OwnerId = owner,
                          .Soldiers = {Msg::PbSoldier({.TableId = soldier, .Health = health})},
                          .OwnerName = name,
                          .HeadIconId = 1});
    };
    return Msg::PbReportTeam(
        {.TeamMaster = owner,
         .Armies = {Msg::PbReportArmy(
             {.Before = fleet(sailed), .After = fleet(fit), .DestroyTrap = traps, .DestroyArmies = armies})},
         .DefenceInstallations =
             Msg::PbDefenceInstallations({.ToPair = repair, .Damage = repair + 20, .Residue = repair + 40})});
  };
  const Msg::PbReportHead head(
      {.MailHead = Msg::PbMailHead({.Id = kId, .MailType = kKind, .ReceiverId = self, .Ticks = 1}),
       .ReportType = Msg::EReportType::AttackWin});
  const Msg::PbBattleReportBody body({.Result = Msg::EFightResule::FrIntruderWin,
                                      .AttackTeam = team(self, "Marlow", 101, 10, 6, 7, 2, 11),
                                      .DefendTeam = team(kRival, "Wren", 102, 12, 2, 3, 8, 13)});
  Get<MailList>().On(Msg::NsAddNewMail({.MailType = kKind, .Head = head.ToBytes()}));
  Get<MailList>().On(Msg::NsGetMailBody({.MailId = kId, .MailType = kKind, .MailBody = body.ToBytes()}));
  Open(UIFormId::SLGMailBattleReport,
       BattleReportParam{.Head = Get<MailList>().GetMailHead(kKind, kId), .MailType = kKind, .MailId = kId});
  const std::string detail = "SLGMailBattleReport/BattleContent/BattleDetail/";
  for (const auto& [element, shown] : {std::pair{"BSelftHeroName", "Marlow"},
                                       {"BOtherHeroName", "Wren"},
                                       {"SLTotalLossText", "4"},
                                       {"SOTotalLossText", "10"},
                                       {"BSelfHeroCombatText", "4"},
                                       {"BOtherHeroCombatText", "14"},
                                       {"SDTotalTrapText", "7"},
                                       {"ODTotalTrapText", "3"},
                                       {"SDRepairText", "11"},
                                       {"ODRepairText", "13"}})
    m_Player.ExpectText(detail + element, shown);
}

// A battle replayed from its report ends on the captain's own fleet: the sandbox's 300 swordsmen come home 260 fit
// and 40 wounded, where the rival's 200 were all lost.
TEST_F(MailTest, ABattlesReplayEndsOnTheCaptainsOwnFleet) {
  Server("mail battle");
  Open(UIFormId::Mail);
  m_Player.Tap("Mail/=Attack won/../../../OpenBtn");
  m_Player.WaitOpen("SLGMailBattleReport");
  m_Player.Tap("SLGMailBattleReport/BattleContent/ReplayBtn");
  m_Player.WaitOpen("ReplayBattle");
  m_Player.Advance(90);
  const std::string shown = "ReplayBattle/SettlementBattle/Win/";
  for (const auto& [figure, count] :
       {std::pair{"TotalNum", "300"}, {"LostNum", "40"}, {"InjureNum", "40"}, {"DeadNum", "0"}})
    m_Player.ExpectText(shown + figure, count);
}

// A hunt's report tells whether the monster sank, and shows what it brought: a hunt without spoils that earned one
// point of experience still has gains, a lost one that earned none says the fleet came back empty-handed.
TEST_F(MailTest, AHuntsReportShowsItsGainsOrThatItCameBackEmptyHanded) {
  constexpr auto kKind = Msg::EMailType::KillMonsterReport;
  const int64_t self = Get<UserInfo>().UserId;
  const struct {
    Msg::EFightResule Result;
    int Exp;
    const char* Title;
    bool Gains;
  } cases[] = {{Msg::EFightResule::FrDefenderWin, 0, "Monster hunt failed", false},
               {Msg::EFightResule::FrIntruderWin, 1, "Monster sunk", true}};
  int64_t id = 900;
  for (const auto& each : cases) {
    SCOPED_TRACE(each.Title);
    ++id;
    const Msg::PbReportHead head(
        {.MailHead = Msg::PbMailHead({.Id = id, .MailType = kKind, .ReceiverId = self, .Ticks = 1}),
         .ReportType = each.Gains ? Msg::EReportType::KillMonsterSucceed : Msg::EReportType::KillMonsterFailed});
    const Msg::PbArmy fleet(
        {.OwnerId = self, .Soldiers = {Msg::PbSoldier({.TableId = 101, .Health = 10})}, .HeadIconId = 1});
    const Msg::PbKillMonsterReportBody body(
        {.AttackTeam = Msg::PbReportTeam({.Armies = {Msg::PbReportArmy({.Before = fleet, .After = fleet})}}),
         .MonsterId = 1,
         .Result = each.Result,
         .AddLeadExp = each.Exp});
    Get<MailList>().On(Msg::NsAddNewMail({.MailType = kKind, .Head = head.ToBytes()}));
    Get<MailList>().On(Msg::NsGetMailBody({.MailId = id, .MailType = kKind, .MailBody = body.ToBytes()}));
    Open(UIFormId::SLGMailBattleReport,
         BattleReportParam{.Head = Get<MailList>().GetMailHead(kKind, id), .MailType = kKind, .MailId = id});
    const std::string view = "SLGMailBattleReport/KillMonsterContent/";
    m_Player.ExpectText(view + "BattleResultText", each.Title);
    if (each.Gains) {
      m_Player.ExpectVisible(view + "GainObj");
      m_Player.ExpectHidden(view + "FailedShow");
    } else {
      m_Player.ExpectHidden(view + "GainObj");
      m_Player.ExpectText(view + "FailDesc", "Your fleet could not sink Reef Crab* and returned empty-handed.");
    }
    m_Player.Tap("SLGMailBattleReport/ReturnBtn");
    m_Player.WaitClosed("SLGMailBattleReport");
  }
}

// The far side of a battle is named by what it is: a monster by the name its report gives it, and an exercise's
// opponent, led by a hero, by the text its key names ("Exercise").
TEST_F(MailTest, ABattleReportNamesTheOtherSideByWhatItIs) {
  constexpr auto kKind = Msg::EMailType::BattleReport;
  constexpr int kReefCrab = 1;  // of the monsters' table
  constexpr int kFirstHero = 1;
  const int64_t self = Get<UserInfo>().UserId;
  const struct {
    Msg::EReportType Type;
    Msg::PbArmy Opponent;
    const char* Shown;
  } cases[] = {
      {Msg::EReportType::AttackWin,
       Msg::PbArmy({.OwnerName = "Old Snapper", .HeadIconId = kReefCrab, .IsMonster = true}), "Old Snapper"},
      {Msg::EReportType::ArmyExerciseWin, Msg::PbArmy({.OwnerName = "MilitaryExerciseText1", .HeadIconId = kFirstHero}),
       "Exercise"},
  };
  int64_t id = 990;
  for (const auto& each : cases) {
    SCOPED_TRACE(each.Shown);
    ++id;
    const Msg::PbReportHead head(
        {.MailHead = Msg::PbMailHead({.Id = id, .MailType = kKind, .ReceiverId = self, .Ticks = 1}),
         .ReportType = each.Type});
    const Msg::PbArmy fleet({.OwnerId = self, .OwnerName = "Marlow", .HeadIconId = 1});
    const Msg::PbBattleReportBody body(
        {.Result = Msg::EFightResule::FrIntruderWin,
         .AttackTeam = Msg::PbReportTeam({.TeamMaster = self, .Armies = {Msg::PbReportArmy({.Before = fleet})}}),
         .DefendTeam = Msg::PbReportTeam({.Armies = {Msg::PbReportArmy({.Before = each.Opponent})}})});
    Get<MailList>().On(Msg::NsAddNewMail({.MailType = kKind, .Head = head.ToBytes()}));
    Get<MailList>().On(Msg::NsGetMailBody({.MailId = id, .MailType = kKind, .MailBody = body.ToBytes()}));
    Open(UIFormId::SLGMailBattleReport,
         BattleReportParam{.Head = Get<MailList>().GetMailHead(kKind, id), .MailType = kKind, .MailId = id});
    m_Player.ExpectText("SLGMailBattleReport/OtherHeroName", each.Shown);
    m_Player.Tap("SLGMailBattleReport/ReturnBtn");
    m_Player.WaitClosed("SLGMailBattleReport");
  }
}

// A scouted captain's alliance reads by its full name; its tag alone, or no name, is no alliance.
TEST_F(MailTest, AScoutReportNamesTheScoutedCaptainsAllianceInFull) {
  constexpr auto kKind = Msg::EMailType::BattleReport;
  const struct {
    const char* Name;
    const char* Tag;
    const char* Shown;
  } cases[] = {{"Corvo Bay", "CB", "Corvo Bay"}, {"Corvo Bay", "", "Corvo Bay"}, {"", "CB", "No alliance"}};
  int64_t id = 970;
  for (const auto& [name, tag, shown] : cases) {
    SCOPED_TRACE(Format("{0} [{1}]", name, tag));
    ++id;
    const Msg::PbReportHead head({.MailHead = Msg::PbMailHead({.Id = id, .MailType = kKind, .Ticks = 1}),
                                  .ReportType = Msg::EReportType::Scout});
    const Msg::PbScoutBody body({.UserIcon = 1, .LeagionName = name, .LeagionShortName = tag, .UserName = "Stormwick"});
    Get<MailList>().On(Msg::NsAddNewMail({.MailType = kKind, .Head = head.ToBytes()}));
    Get<MailList>().On(Msg::NsGetMailBody({.MailId = id, .MailType = kKind, .MailBody = body.ToBytes()}));
    Open(UIFormId::SLGMailBattleReport,
         BattleReportParam{.Head = Get<MailList>().GetMailHead(kKind, id), .MailType = kKind, .MailId = id});
    m_Player.ExpectText("SLGMailBattleReport/BattleScout/SHLeagueName", shown);
    m_Player.Tap("SLGMailBattleReport/ReturnBtn");
    m_Player.WaitClosed("SLGMailBattleReport");
  }
}

// The scouted captain's heroes come unfolded, and their header folds and unfolds them; without heroes there is
// nothing to unfold.
TEST_F(MailTest, TheScoutedHeroesFoldUnderTheirHeaderWhenThereAreAny) {
  constexpr auto kKind = Msg::EMailType::BattleReport;
  const struct {
    std::vector<int> Heroes;
    const char* Count;
    std::vector<bool> Shown;  // at the opening, then after each tap on the header
  } cases[] = {{{1, 2}, "×2", {true, false, true}}, {{}, "×0", {false, false}}};
  int64_t id = 920;
  for (const auto& [heroes, count, shown] : cases) {
    SCOPED_TRACE(count);
    ++id;
    const Msg::PbReportHead head({.MailHead = Msg::PbMailHead({.Id = id, .MailType = kKind, .Ticks = 1}),
                                  .ReportType = Msg::EReportType::Scout});
    const Msg::PbScoutBody body({.UserIcon = 1, .HeroQueue = heroes, .UserName = "Stormwick"});
    Get<MailList>().On(Msg::NsAddNewMail({.MailType = kKind, .Head = head.ToBytes()}));
    Get<MailList>().On(Msg::NsGetMailBody({.MailId = id, .MailType = kKind, .MailBody = body.ToBytes()}));
    Open(UIFormId::SLGMailBattleReport,
         BattleReportParam{.Head = Get<MailList>().GetMailHead(kKind, id), .MailType = kKind, .MailId = id});
    m_Player.ExpectText("SLGMailBattleReport/BattleScout/HeroesAmount", count);
    for (size_t step = 0; step < shown.size(); ++step) {
      if (step > 0) m_Player.Tap("SLGMailBattleReport/BattleScout/HeroesHandler");
      const std::string list = "SLGMailBattleReport/BattleScout/HeroesDropDown";
      shown[step] ? m_Player.ExpectVisible(list) : m_Player.ExpectHidden(list);
    }
    m_Player.Tap("SLGMailBattleReport/ReturnBtn");
    m_Player.WaitClosed("SLGMailBattleReport");
  }
}

// A raid held off, in the battle report's own view: the raiders as their table gives them, the wave's first, the
// Wreckers of level 1.
TEST_F(MailTest, ARaidsReportNamesTheRaiders) {
  Open(UIFormId::SLGMailBattleReport,
       BattleReportParam{.Head = MakeRef<Msg::PbReportHead>(MonsterChargeReportFormController::Sample()),
                         .MailType = Msg::EMailType::BattleReport});
  m_Player.ExpectText("SLGMailBattleReport/PirateName", "Wreckers");
  m_Player.ExpectText("SLGMailBattleReport/PirateLevel", "LV.1 Wreckers");
  m_Player.ExpectText("SLGMailBattleReport/PirateBDesc", "A level 1 raiding fleet: Wreckers.");
}

// The changes of the captain's sea territories: one row in the mail that opens them all, newest first, each with its
// day, its place and the notice its kind names, which a change of no kind has none of. A place leads to its cell.
TEST_F(MailTest, TheTerritoryChangesListEachChangeByItsKindAndLeadToItsCell) {
  constexpr auto kKind = Msg::EMailType::BattleReport;
  const int64_t now = TimeHelper::ClientTicks();
  const auto change = [&](int64_t id, Msg::EManorChangeType type, int x, int y, int64_t ticks) {
    const Msg::PbReportHead head({.MailHead = Msg::PbMailHead({.Id = id, .MailType = kKind, .Ticks = ticks}),
                                  .ReportType = Msg::EReportType::ManorChange,
                                  .Parameters = {"0"}});
    Get<MailList>().On(Msg::NsAddNewMail({.MailType = kKind, .Head = head.ToBytes()}));
    const Msg::PbManorChangeBody body({.UserName = "Stormwick",
                                       .LeagueShortName = "CB",
                                       .GridId = Msg::PbVector2({.X = x, .Y = y}),
                                       .ManorChangeType = type});
    Get<MailList>().On(Msg::NsGetMailBody({.MailId = id, .MailType = kKind, .MailBody = body.ToBytes()}));
  };
  change(951, Msg::EManorChangeType::BeGrabed, 471, 323, now - 2);
  change(952, Msg::EManorChangeType::Normal, 490, 340, now - 1);
  change(953, Msg::EManorChangeType::GiveUp, 480, 345, now);
  Open(UIFormId::Mail);
  m_Player.Tap("Mail/BattleBtn");
  m_Player.Advance(0.2f);
  EXPECT_EQ(Rows(), 1);
  m_Player.Tap("Mail/=Territory changes/../../../OpenBtn");
  m_Player.WaitOpen("SLGMailBattleReport");
  m_Player.Advance(0.2f);
  const std::string root = "SLGMailBattleReport/SeaAreaReportRoot/";
  m_Player.ExpectHidden(root + "EmptyList");
  m_Player.ExpectRows(root + "SeaAreaContent/#1", 3);
  // Newest first; a cell is a fifth of a degree from the chart's middle at (500, 350).
  const struct {
    const char* Name;
    const char* Desc;
    const char* Place;
  } shown[] = {{"Territory Given Up", "You have struck your flag here.", "4.0°W 1.0°S"},
               {"", "", "2.0°W 2.0°S"},
               {"Territory Lost", "[CB] Stormwick has taken one of your territories.", "5.8°W 5.4°S"}};
  int cell = 0;
  for (const auto& [name, desc, place] : shown) {
    const std::string row = Format("{0}SeaAreaContent/#1/#{1}/", root, ++cell);
    SCOPED_TRACE(row);
    m_Player.ExpectText(row + "SeaAreaName", name);
    m_Player.ExpectText(row + "SeaAreaDesc", desc);
    m_Player.ExpectText(row + "CoordinateText", place);
    m_Player.ExpectText(row + "DateText", "2026-06-01 *");
  }
  m_Player.Tap(root + "SeaAreaContent/#1/#3/CoordinateBtn");
  m_Player.WaitClosed("SLGMailBattleReport");
  m_Player.WaitClosed("Mail");
  m_Player.Advance(1.5f);
  EXPECT_EQ(SceneManager::World().Camera().LookAtCell(), Vector2Int(471, 323));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
