#include "base/DateTime.h"
#include "messages/Pve.h"
#include "sandbox/Economy.h"
#include "sandbox/Feature.h"
#include "sandbox/features/Dungeons.h"
#include "tools/sandbox/support/SandboxTest.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

class DungeonsTest : public SandboxTest {};

// A stage report is the server's knowledge of a suspended run, and the next login's sync says so, also after a
// restart of the server.
TEST_F(DungeonsTest, AStageReportMakesTheRunSuspendedAtTheNextLogin) {
  TestClient& client = LogInVeteran();
  const size_t before = client.Inbox.size();
  client.Send(NcPveRestorePve({.InstanceId = 1033000, .CurrentRow = 1, .HeroIds = {1010001, 1010002, 1010003}}));
  client.Send(NcPveStage({.InstanceId = 1033000, .Events = {"a", "b"}, .CurrentRow = 3}));
  EXPECT_EQ(client.Inbox.size(), before);

  Restart();
  const auto sync = LogInVeteran().Ask<NsInitPveInfo>(NcInitPveInfo());
  EXPECT_EQ(sync.LeaveInstanceId, 1033000);
  EXPECT_EQ(sync.InstanceId, 1033000);
  EXPECT_EQ(sync.HeroIds, (std::vector<int32_t>{1010001, 1010002, 1010003}));
  EXPECT_FALSE(sync.IsGuidePveFighting);
}

TEST_F(DungeonsTest, TheGuideCommandStartsTheTutorialsRunAtTheNextLoginOnly) {
  TestClient& client = LogInNewcomer();
  TheRealm().RunCommand("dungeon-guide", {"1010001", "1010002", "1010003"});
  const auto first = client.Ask<NsInitPveInfo>(NcInitPveInfo());
  EXPECT_TRUE(first.IsGuidePveFighting);
  EXPECT_EQ(first.InstanceId, DungeonRuns::kNoviceDungeonId);
  EXPECT_EQ(first.HeroIds.size(), 3u);
  EXPECT_FALSE(client.Ask<NsInitPveInfo>(NcInitPveInfo()).IsGuidePveFighting);
}

// A newcomer is a novice only while his run in the tutorial's shoals lasts: a later voyage, resumed after a login, may
// be left and ended like any other.
TEST_F(DungeonsTest, ANewcomerIsANoviceOnlyInTheTutorialsShoals) {
  TestClient& client = LogInNewcomer();
  client.Send(NcPveStage({.InstanceId = DungeonRuns::kNoviceDungeonId, .CurrentRow = 2}));
  EXPECT_TRUE(client.Ask<NsInitPveInfo>(NcInitPveInfo()).IsNovicePve);
  client.Ask<NsPveSettlementResult>(NcPveSettlementLocal({.InstanceId = DungeonRuns::kNoviceDungeonId}));
  EXPECT_FALSE(client.Ask<NsInitPveInfo>(NcInitPveInfo()).IsNovicePve);
  client.Send(NcPveStage({.InstanceId = 1033000, .CurrentRow = 1}));
  EXPECT_FALSE(client.Ask<NsInitPveInfo>(NcInitPveInfo()).IsNovicePve);
}

// Three landings a day in the labyrinth; the crew's numbers and stars come from the heroes who sail.
TEST_F(DungeonsTest, AStartCountsTheDaysEntriesAndRefusesWithATextKey) {
  TestClient& client = LogInVeteran();
  const NcPveStart start({.InstanceId = 1033000, .HeroIds = {1010001, 1010002, 0}});
  const auto first = client.Ask<NsPveStart>(start);
  EXPECT_EQ(first.ErrorMsgKey, "");
  EXPECT_EQ(first.EnterPveCountPreDay, 1);
  EXPECT_GT(first.Blood, 0);
  EXPECT_GT(first.CaptainStar, 0);
  EXPECT_GT(first.FirstMateStar, 0);
  EXPECT_EQ(first.SecondMateStar, 0);
  EXPECT_EQ(client.Ask<NsPveStart>(start).EnterPveCountPreDay, 2);
  EXPECT_EQ(client.Ask<NsPveStart>(start).EnterPveCountPreDay, 3);
  EXPECT_EQ(client.Ask<NsPveStart>(start).ErrorMsgKey, "PveStartNoEntries");

  TheRealm().Advance(kTicksPerDay);
  EXPECT_EQ(client.Ask<NsPveStart>(start).EnterPveCountPreDay, 1);

  for (const auto& [request, key] : std::vector<std::pair<NcPveStart, std::string>>{
           {NcPveStart({.InstanceId = 1033000, .HeroIds = {0, 1010002, 0}}), "UIPvePopupTips16"},
           {NcPveStart({.InstanceId = 1033000, .HeroIds = {1010001, 4040404, 0}}), "PveStartNoHero"},
           {NcPveStart({.InstanceId = 4040404, .HeroIds = {1010001, 0, 0}}), "PveStartClosed"}}) {
    EXPECT_EQ(client.Ask<NsPveStart>(request).ErrorMsgKey, key);
  }
}

// The device reports coins, then pairs of prop and count; the coins as gold, the props and the experience are the
// player's, and the suspended run is over.
TEST_F(DungeonsTest, ASettlementGrantsTheCoinsAndSpoilsAndEndsTheSuspendedRun) {
  TestClient& client = LogInVeteran();
  client.Send(NcPveStage({.InstanceId = 1033000, .Events = {"a"}, .CurrentRow = 3}));
  const int before = ItemCount(client.Self(), 4203);
  const int64_t gold = MoneyOf(client.Self(), EMoneyType::MtGold);
  const auto result =
      client.Ask<NsPveSettlementResult>(NcPveSettlementLocal({.InstanceId = 1033000,
                                                              .Events = {"150", "4203", "2", "404040", "1", "4204"},
                                                              .CurrentRow = 9,
                                                              .AdmiralExp = 12}));
  ASSERT_EQ(result.Items.size(), 1u);
  EXPECT_EQ(result.Items[0].TableId, 4203);
  EXPECT_EQ(result.AdmiralExp, 12);
  EXPECT_EQ(ItemCount(client.Self(), 4203), before + 2);
  EXPECT_EQ(MoneyOf(client.Self(), EMoneyType::MtGold), gold + 150);
  EXPECT_EQ(result.Money->Count, 150);
  EXPECT_EQ(client.Ask<NsInitPveInfo>(NcInitPveInfo()).LeaveInstanceId, 0);

  // Coins that are no count, or less than none, bring nothing and take nothing.
  for (const char* coins : {"-40", "many", ""}) {
    client.Ask<NsPveSettlementResult>(NcPveSettlementLocal({.InstanceId = 1033000, .Events = {coins}}));
    EXPECT_EQ(MoneyOf(client.Self(), EMoneyType::MtGold), gold + 150) << coins;
  }
}

// Revivals cost the diamonds of their row, one row further each time; the novice dungeon's are free.
TEST_F(DungeonsTest, ARevivalIsChargedByItsRowAndCounted) {
  TestClient& client = LogInVeteran();
  client.Ask<NsPveStart>(NcPveStart({.InstanceId = 1033000, .HeroIds = {1010001, 0, 0}}));
  const int64_t diamonds = MoneyOf(client.Self(), EMoneyType::MtDiamond);
  EXPECT_TRUE(client.Ask<NsPveRevive>(NcPveRevive()).IsRevive);
  EXPECT_TRUE(client.Ask<NsPveRevive>(NcPveRevive()).IsRevive);
  EXPECT_EQ(MoneyOf(client.Self(), EMoneyType::MtDiamond), diamonds - 20 - 40);
  EXPECT_EQ(client.Ask<NsInitPveInfo>(NcInitPveInfo()).ReviveCount, 2);

  AddMoney(client.Self(), EMoneyType::MtDiamond, -MoneyOf(client.Self(), EMoneyType::MtDiamond));
  EXPECT_FALSE(client.Ask<NsPveRevive>(NcPveRevive()).IsRevive);
  client.Ask<NsPveStart>(NcPveStart({.InstanceId = 1031004, .HeroIds = {1010001, 0, 0}, .IsNovicePve = true}));
  EXPECT_TRUE(client.Ask<NsPveRevive>(NcPveRevive()).IsRevive);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::sandbox
