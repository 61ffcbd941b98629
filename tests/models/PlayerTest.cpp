#include <limits>

#include "core/framework/BaseComponent.h"
#include "core/framework/CLientCoreModelManager.h"
#include "core/framework/ClientCoreUserModel.h"
#include "core/framework/GameCore.h"
#include "data/rows/DRReddottable.h"
#include "data/rows/DRSlgprop.h"
#include "data/rows/DRSpeedaddition.h"
#include "messages/March.h"
#include "messages/Player.h"
#include "messages/Session.h"
#include "models/account/GameNoticeModel.h"
#include "models/activities/ActivityDataModel.h"
#include "models/admiral/UserTalent.h"
#include "models/city/UserCity.h"
#include "models/city/UserSoldier.h"
#include "models/heroes/UserHeros.h"
#include "models/player/ItemBuffModel.h"
#include "models/player/RedDotModel.h"
#include "models/player/UserActionPower.h"
#include "models/player/UserAttr.h"
#include "models/player/UserBagModel.h"
#include "models/player/UserCurrency.h"
#include "models/player/UserInfo.h"
#include "models/research/CollegeTech.h"
#include "models/support/ModelFixture.h"
#include "models/tasks/TaskModel.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using enum EPlayerAttr;
using Dot = Msg::ERedDotId;
using Names = std::vector<std::string>;

class PlayerTest : public ModelFixture {
 protected:
  void SetAttr(EPlayerAttr type, int value) {
    Push(Format("NsSyncUserAttr attrs {{ type: {0} num: {1} }}", EnumValue(type), value));
  }
};

TEST_F(PlayerTest, TheSnapshotFillsTheModelsInOrderAndThenAnnouncesItself) {
  Trace<TaskModel::EATaskInit, UserCurrency::EAUserCurrencyInit, UserCity::EABuildingInQueue,
        UserSoldier::EAUserArmyInit, UserBagModel::EAUserItemRefresh, UserHeros::EAHerosDataInit,
        UserActionPower::EAUserActionPowerInit, CollegeTech::EASyncTechnologyState, CollegeTech::EANsTechnologyInQueue,
        ActivityDataModel::EAInitActivityData, UserInfo::EAInit, UserTalent::EAInit>();
  auto snapshot = Snapshot();
  snapshot.UserInfo.Mutable().TaskInfo.Mutable();
  snapshot.UserInfo.Mutable().CollegeData.Mutable();
  LogIn(snapshot);

  EXPECT_EQ(ModelManager::Models().size(), 61u);
  EXPECT_EQ(m_Events, (Names{"EATaskInit", "EAUserCurrencyInit", "EABuildingInQueue", "EAUserArmyInit",
                             "EAUserItemRefresh", "EAHerosDataInit", "EAUserActionPowerInit", "EASyncTechnologyState",
                             "EANsTechnologyInQueue", "EAInitActivityData", "EAInit", "EAInit"}));
  EXPECT_EQ(m_Log.Errors(), Names{});
}

TEST_F(PlayerTest, ACurrencyMaskNamesItsAmountsAndOnlyChangesAreAnnounced) {
  LogIn();
  const auto& changes = Record<UserCurrency::EAUserCurrencyChange>();
  Push("NsSyncUserInfo money { bitFlag: 42 count: [500, 0, 70] }");  // Currencies 1, 3 and 5.
  Push("NsSyncUserInfo money { bitFlag: 10 count: 200 }");           // One amount short.

  ASSERT_EQ(changes.size(), 3u);
  EXPECT_EQ(std::pair(EnumValue(changes[1].MoneyType), changes[1].CurrentCount), std::pair(5, int64_t{70}));
  EXPECT_EQ(std::pair(changes[2].ChangeType, changes[2].ChangeNum),
            std::pair(EMoneyChangeType::MctDecrease, int64_t{-300}));
}

// From -1 to the most a total holds is a gain, and from there to the least a loss, though neither difference fits.
TEST_F(PlayerTest, AChangeBetweenExtremeTotalsKeepsItsDirection) {
  LogIn();
  const auto& changes = Record<UserCurrency::EAUserCurrencyChange>();
  for (const char* gold : {"-1", "9223372036854775807", "-9223372036854775808"})
    Push(std::string("NsSyncUserInfo money { bitFlag: 2 count: ") + gold + " }");

  ASSERT_EQ(changes.size(), 3u);
  EXPECT_EQ(std::pair(changes[1].ChangeType, changes[1].ChangeNum),
            std::pair(EMoneyChangeType::MctIncrease, std::numeric_limits<int64_t>::max()));
  EXPECT_EQ(std::pair(changes[2].ChangeType, changes[2].ChangeNum),
            std::pair(EMoneyChangeType::MctDecrease, std::numeric_limits<int64_t>::min()));
}

// Levels that lie further apart than an int reaches are told as the furthest it does, not as a gain turned loss.
TEST_F(PlayerTest, ALevelUpBetweenExtremeLevelsKeepsItsDirection) {
  LogIn();
  const auto& levelUps = Record<UserInfo::EALevelUp>();
  for (const char* level : {"-2147483648", "2147483647", "-2147483648"})
    Push(std::string("NsOnLevelUp level: ") + level);

  ASSERT_EQ(levelUps.size(), 3u);
  EXPECT_EQ(levelUps[1].AddLv, std::numeric_limits<int>::max());
  EXPECT_EQ(levelUps[2].AddLv, std::numeric_limits<int>::min());
  EXPECT_EQ(Get<UserInfo>().UserLevel, std::numeric_limits<int>::min());
}

TEST_F(PlayerTest, SubtractingAnItemThatIsNotHeldAddsNothing) {
  LogIn();
  const auto& refreshes = Record<UserBagModel::EAUserItemRefresh>();
  Push("NsItemsChange slgProps { id: 6 count: 5 operateType: 2 }");
  EXPECT_TRUE(Get<UserBagModel>().GetItems().empty());

  Push("NsItemsChange slgProps { id: 6 count: 7 operateType: 1 } slgProps { id: 6 count: 4 operateType: 2 }");
  EXPECT_EQ(Get<UserBagModel>().GetItemNumById(6), 3);
  Push("NsItemsChange slgProps { id: 6 count: 3 operateType: 2 }");
  EXPECT_FALSE(Get<UserBagModel>().GetItemById(6));
  EXPECT_EQ((std::vector{refreshes.at(0).AddItem, refreshes.at(1).AddItem, refreshes.at(2).AddItem}),
            (std::vector{false, true, false}));
}

// More of an item already held adds to it; the bag lists it among the items of its type, which is not its id.
TEST_F(PlayerTest, MoreOfAHeldItemAddsToItAndItIsListedByItsType) {
  LogIn();
  Push("NsItemsChange slgProps { id: 4201 count: 5 operateType: 1 }");
  Push("NsItemsChange slgProps { id: 4201 count: 4 operateType: 1 }");
  EXPECT_EQ(Get<UserBagModel>().GetItemNumById(4201), 9);
  const auto listed = Get<UserBagModel>().GetItemByType({Msg::EItemType{17}});
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0]->Id, 4201);
}

// The captain's profile, each figure from its own field; the world's own copy of who he is, his alliance with it.
TEST_F(PlayerTest, TheCaptainsProfileIsReadAsSent) {
  auto snapshot = Snapshot();
  Msg::PbUserInfo& user = snapshot.UserInfo.Mutable();
  user.Level = 3;
  user.Exp = 30;
  user.UserIcon = 5;
  user.RenameTimes = 2;
  user.LeagueId = 42;
  LogIn(snapshot);
  const UserInfo& info = Get<UserInfo>();
  EXPECT_EQ((std::vector<int64_t>{info.UserId, info.UserLevel, info.UserExp, info.UserIcon, info.RenameTimes}),
            (std::vector<int64_t>{kPlayerId, 3, 30, 5, 2}));
  const auto& core = *CLientCoreModelManager::Get<ClientCoreUserModel>();
  EXPECT_EQ(std::pair(core.UserId, core.LeagueId), (std::pair<int64_t, int64_t>(kPlayerId, 42)));
}

// An item's lasting effect (a shield, say) is kept under its kind, with the item, its length and its start apart,
// until the server ends it.
TEST_F(PlayerTest, AnItemsEffectIsKeptUnderItsKindUntilItEnds) {
  LogIn();
  Push("NsEnableItemBuff itemBuff { itemId: 4301 itemType: ItGetProtect effectiveDuration: 3600 activationTime: 90 }");
  const auto buff = Get<ItemBuffModel>().GetBuff(Msg::EItemType::ItGetProtect);
  ASSERT_TRUE(buff);
  EXPECT_EQ((std::vector<int64_t>{buff->ItemId, buff->EffectiveDuration, buff->ActivationTime}),
            (std::vector<int64_t>{4301, 3600, 90}));
  Push("NsDisableItemBuff itemType: ItGetProtect");
  EXPECT_FALSE(Get<ItemBuffModel>().GetBuff(Msg::EItemType::ItGetProtect));
}

TEST_F(PlayerTest, AnAttributeOutsideTheListIsSkipped) {
  LogIn();
  const auto& updates = Record<UserAttr::EAUpdate>();
  Push("NsSyncUserAttr attrs { type: -1 num: 1 } attrs { type: 9999 num: 1 } attrs { type: 3 num: 7 }");
  EXPECT_EQ(updates.at(0).UpdateTypes, std::vector{EPlayerAttr{3}});
  EXPECT_EQ(Get<UserAttr>().GetAttr(EPlayerAttr{3}), 7);
}

// The server reckons in single precision. In double, 1.05 times 100 would be 105, and 16777217 would stay itself.
TEST_F(PlayerTest, AttributeFormulasRoundLikeTheServers) {
  LogIn();
  const int whole = ToInt(UserAttr::DIV_NUM);
  SetAttr(PA_MaxArmySoldierCount, 16'777'217);
  EXPECT_EQ(Get<UserAttr>().GetMaxArmySoldierCount(), 16'777'216);

  SetAttr(PA_MaxArmySoldierCount, 100);
  SetAttr(PA_MaxArmySoldierRate, whole / 20);
  EXPECT_EQ(Get<UserAttr>().GetMaxArmySoldierCount(), 104);

  SetAttr(PA_CureSpeedUp, 2 * whole);
  EXPECT_EQ(Get<UserAttr>().GetCureSpeedUp(), 0.0f);
}

// Every factor of the table and every research bonus differs from the others, so that a command that sails at
// another command's factor, or earns another's bonus, shows in its speed.
TEST_F(PlayerTest, MarchSpeedsFollowTheirCommand) {
  using Command = Msg::EMarchCommand;
  m_Tables.Set<DRSpeedaddition>(
      "#Id\tCollectspeed\tKillmonsterspeed\tDefendspeed\tOccupantspeed\tSiegespeed\tEnterspeed\tGrabspeed\t"
      "Reinforcementspeed\n1\t3\t2\t5\t7\t11\t13\t64\t17");
  LogIn();
  const std::pair<EPlayerAttr, int> bonuses[] = {
      {PA_MarchSpeedUp, 100},           {PA_MonsterMarchSpeedUp, 200}, {PA_CollotionMarchSpeedUp, 300},
      {PA_DefendMarchSpeedUp, 400},     {PA_OccupyMarchSpeedUp, 500},  {PA_GrabMarchSpeedUp, 600},
      {PA_AttackCityMarchSpeedUp, 700},
  };
  for (const auto& [type, tenthsOfAPercent] : bonuses) SetAttr(type, tenthsOfAPercent);

  const std::pair<Command, float> cases[] = {
      {Command::Killmonster, 2 * 1.3f},   {Command::Assemble2Farm, 2 * 1.3f},
      {Command::Legionfarm, 2 * 1.3f},    {Command::Collect, 3 * 1.4f},
      {Command::Defend, 5 * 1.5f},        {Command::Occupy, 7 * 1.6f},
      {Command::Siege, 11 * 1.8f},        {Command::Assemble2Gank, 11 * 1.8f},
      {Command::Legiongank, 11 * 1.8f},   {Command::Grab, 11 * 1.7f},  // At the speed of a siege, with its own bonus.
      {Command::Enter, 13 * 1.1f * 1.1f},                              // The general bonus counts twice.
      {Command::Reinforce, 17 * 1.1f},    {Command::Transport, 1},
  };
  for (const auto& [command, speed] : cases)
    EXPECT_FLOAT_EQ(Get<UserAttr>().CalcMarchSpeed(1, command), speed) << EnumValue(command);
}

// A notice is kept under its own id, read marks and all, with its title and text apart, weightiest first.
TEST_F(PlayerTest, NoticesAreListedWeightiestFirstAndAReadOneStaysRead) {
  LogIn();
  GameNoticeModel& notices = Get<GameNoticeModel>();
  const std::string list =
      "NsListGMNotice noticeInfo { id: 'n1' title: 'Tide' content: 'High water' weight: 1 } "
      "noticeInfo { id: 'n2' title: 'Storm' content: 'Stay in port' weight: 5 }";
  Push(list);
  ASSERT_EQ(notices.NoticeValueList().size(), 2u);
  const GameNoticeValue& first = notices.NoticeValueList()[0];
  EXPECT_EQ((std::vector{first.Id, first.Title, first.Content}),
            (std::vector<std::string>{"n2", "Storm", "Stay in port"}));
  EXPECT_TRUE(notices.IsNoticeUnRead("n1") && notices.IsNoticeUnRead("n2"));

  notices.SetNoticeAsRead("n2");
  Push(list);
  EXPECT_FALSE(notices.IsNoticeUnRead("n2"));
  EXPECT_TRUE(notices.IsNoticeUnRead("n1"));
}

TEST_F(PlayerTest, ABadgeCountsItsChildrenAndACycleOfParentsIsLeftOut) {
  // Dots 6 and 7 are each other's parent; dot 4, a child of the cycle, comes first. The cycle is broken at its first
  // dot, and only dot 3 shows its count.
  m_Tables.Set<DRReddottable>("#Id\tParentId\tShowNum\n1\t0\t0\n2\t1\t0\n3\t1\t1\n4\t6\t0\n6\t7\t0\n7\t6\t0");
  LogIn();
  for (const int id : {2, 3, 4, 6, 7}) Push(Format("NsSyncRedDotSwitch iD: {0} num: 2", id));
  EXPECT_EQ((std::vector{Badge(Dot{1}), Badge(Dot{4}), Badge(Dot{6}), Badge(Dot{7})}), (std::vector{4, 2, 0, 2}));
  EXPECT_EQ((std::vector{Get<RedDotModel>().GetRedDotShowNum(Dot{2}), Get<RedDotModel>().GetRedDotShowNum(Dot{3})}),
            (std::vector{false, true}));

  Get<RedDotModel>().SubRedDotNumLocal(Dot{2}, 5);
  EXPECT_EQ(Badge(Dot{1}), 2);
}

// A badge that is closed asks the server to clear it, which keeps it cleared at the next login, and goes out only
// with the server's answer; one that shows nothing is not asked for again.
TEST_F(PlayerTest, AClosedBadgeIsClearedByTheServersAnswer) {
  m_Tables.Set<DRReddottable>("#Id\tParentId\tShowNum\n1\t0\t0\n2\t1\t1\n");
  LogIn();
  Push("NsSyncRedDotSwitch iD: 2 num: 3");
  Get<RedDotModel>().RedDotClose(Dot{2});
  const auto asked = Sent<Msg::NcRequestToSwitchRedDot>();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(std::tuple(asked[0].ID, asked[0].Num), std::tuple(2, 0));
  EXPECT_EQ(Badge(Dot{1}), 3) << "Until the server answers.";
  Push("NsSyncRedDotSwitch iD: 2 num: 0");
  EXPECT_EQ(Badge(Dot{1}), 0);

  Get<RedDotModel>().RedDotClose(Dot{2});
  EXPECT_EQ(Sent<Msg::NcRequestToSwitchRedDot>().size(), 1u);
}

TEST_F(PlayerTest, AServersTimerIgnoresItsFirstDelayAndEndsWithTheLogin) {
  LogIn();
  Push("NsCreateClientTimer tag: 'tide' firstdelay: 100 interval: 50 repeat: true");
  Push("NsCreateClientTimer tag: 'tide' firstdelay: 100 interval: 10 repeat: true");
  Advance(11);
  EXPECT_EQ(SentNames(), Names{"NcOnClientTimer"});
  // A report is normal play, and no warning.
  EXPECT_EQ(m_Log.Problems(), Names{});

  ModelManager::Clear();
  Advance(60);
  EXPECT_EQ(SentNames().size(), 1u);
}

// No interval makes the timers report more than a few times a second, however many the server sets.
TEST_F(PlayerTest, TheServersTimersReportAFewTimesASecondAtMost) {
  LogIn();
  for (const char* interval : {"0", "-1", "nan"}) {
    for (int tag = 0; tag < 1000; ++tag)
      Push(Format("NsCreateClientTimer tag: 't{0}' interval: {1} repeat: true", tag, interval));
    const size_t before = SentNames().size();
    Advance(10);
    const size_t reports = SentNames().size() - before;
    EXPECT_GT(reports, 0u) << interval;
    EXPECT_LE(reports, 40u) << interval;  // Eight timers, one report each 2 seconds.
  }
}

// A game that runs faster than the clock (its speed set above 1) runs the server's timers faster too, but their reports
// keep to the same rate: eight at once, and four a second beyond them.
TEST_F(PlayerTest, TheServersTimersKeepTheirRateInAGameSpedUp) {
  LogIn();
  GameCore::Base().SetGameSpeed(4);
  for (int tag = 0; tag < 8; ++tag) Push(Format("NsCreateClientTimer tag: 't{0}' interval: 2 repeat: true", tag));
  const size_t before = SentNames().size();
  Advance(10);
  GameCore::Base().SetGameSpeed(1);
  const size_t reports = SentNames().size() - before;
  EXPECT_GE(reports, 40u);
  EXPECT_LE(reports, 48u);
}

// A slow machine's frames of a second, and a stall of half a minute, cost the timers no reports: each keeps to its
// interval by the time that passed, and a stall brings one report a timer, not a burst that the rate would cut.
TEST_F(PlayerTest, TheServersTimersKeepTheirIntervalInLongFrames) {
  LogIn();
  for (int tag = 0; tag < 8; ++tag) Push(Format("NsCreateClientTimer tag: 't{0}' interval: 2 repeat: true", tag));
  const auto reportsOver = [this](float frame, int frames) {
    const size_t before = SentNames().size();
    for (int step = 0; step < frames; ++step) Step(frame);
    return SentNames().size() - before;
  };
  // Each timer reports at 3, 5, ... 19 seconds: more than its interval must have passed.
  EXPECT_EQ(reportsOver(1, 20), 72u);
  // Half a minute later each reports once, and keeps its step: at 53, 55, 57 and 59 seconds.
  EXPECT_EQ(reportsOver(30, 1), 8u);
  EXPECT_EQ(reportsOver(1, 10), 32u);
  EXPECT_EQ(m_Log.Problems(), Names{});
}

// Eight timers run at once; a ninth new tag is refused while they do, and never reports.
TEST_F(PlayerTest, AServersNinthTimerIsRefusedWhileEightRun) {
  LogIn();
  for (int tag = 0; tag < 9; ++tag) Push(Format("NsCreateClientTimer tag: 'once{0}' interval: 3", tag));
  Advance(4);
  const auto reports = Sent<Msg::NcOnClientTimer>();
  EXPECT_EQ(reports.size(), 8u);
  EXPECT_TRUE(std::ranges::none_of(reports, [](const auto& report) { return report.Tag == "once8"; }));
}

// A one-time timer that has reported leaves room for another.
TEST_F(PlayerTest, AServersOneTimeTimerThatHasRunOutMakesRoom) {
  LogIn();
  for (int tag = 0; tag < 8; ++tag) Push(Format("NsCreateClientTimer tag: 'once{0}' interval: 3", tag));
  Advance(4);
  Push("NsCreateClientTimer tag: 'later' interval: 3");
  Advance(4);
  EXPECT_EQ(Sent<Msg::NcOnClientTimer>().back().Tag, "later");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
