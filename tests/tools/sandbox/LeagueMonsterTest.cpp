/*
 * Plays alliance monster hunts from unlocking to the day's limit, with several clients in one
 * realm. Unlocking depends on the member's rank and the alliance's funds, and opens the monster to
 * the whole alliance. A hunt answers with a series of fights, and a separate confirmation then
 * counts it and gives its results. The order matters: a confirmation needs a hunt before it, and
 * each hunt can be confirmed once.
 */
#include "messages/Battle.h"
#include "messages/League.h"
#include "messages/LeagueMembers.h"
#include "messages/LeagueMonster.h"
#include "sandbox/Feature.h"
#include "sandbox/features/Leagues.h"
#include "tools/sandbox/support/SandboxTest.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

constexpr int kFreeMonster = 1;
constexpr int kDearMonster = 2;  // Costs 2000 of the alliance's funds.
constexpr int kSwordsmen = 105;

class LeagueMonsterTest : public SandboxTest {
 protected:
  // The first of the player's heroes at the head of enough swordsmen for the first bosses.
  static NcLeagueMonsterFight Hunt(TestClient& client, int monster, int hero = 0) {
    // A hero of 0 means the player's own first hero; another id is sent as it is, which lets a
    // test name a hero the player has not got.
    const int own = client.Self().Info.Heros.front().TableId;
    return NcLeagueMonsterFight({.MonsterId = monster,
                                 .Army = PbArmy({.Soldiers = {PbSoldier({.TableId = kSwordsmen, .Health = 1500})},
                                                 .Heros = {PbHero({.TableId = hero != 0 ? hero : own})}})});
  }
};

TEST_F(LeagueMonsterTest, OnlyARankThatMayUnlocksAMonsterAndOnlyWithTheFunds) {
  // This login comes first so that the next two veterans are free to found and join another
  // alliance.
  LogInVeteran("first");  // heads an alliance of its own
  TestClient& founder = LogInVeteran("founder");
  TestClient& member = LogInVeteran("member");
  const int64_t id = founder.Ask<NsLeagueBaseInfo>(NcCreateLeague({.Name = "Sea", .ShortName = "ABC"})).Id;
  member.Ask<NsLeagueBaseInfo>(NcApplyLeague({.LeagueId = id}));
  // A reference to the alliance's live record, through which the funds are set below.
  League& league = *FindLeague(founder.Self(), id);

  // The founder has the rank, but the new alliance cannot pay yet.
  EXPECT_NO_THROW(founder.Ask<NsError>(NcUnlockLeagueMonster({.MonsterId = kDearMonster})));
  league.Info.Money = 2000;
  // Now the funds suffice, so it is the member's rank that fails.
  EXPECT_NO_THROW(member.Ask<NsError>(NcUnlockLeagueMonster({.MonsterId = kDearMonster})));
  // This monster is open without unlocking, and asking for it is refused. It does not appear in
  // the unlocked list below either.
  EXPECT_NO_THROW(founder.Ask<NsError>(NcUnlockLeagueMonster({.MonsterId = kFreeMonster})));
  EXPECT_NO_THROW(member.Ask<NsError>(Hunt(member, kDearMonster)));

  founder.Send(NcUnlockLeagueMonster({.MonsterId = kDearMonster}));
  // The member is told of it as well as the founder. The price takes all 2000, leaving 0.
  const auto told = member.Take<NsUnlockLeagueMonster>();
  EXPECT_EQ(told.AllUnlockList, std::vector{kDearMonster});
  EXPECT_EQ(told.LeagueMoney, 0);
  EXPECT_EQ(founder.Take<NsUnlockLeagueMonster>().NewUnlockId, kDearMonster);
  // The same hunt that was refused while the monster was locked.
  EXPECT_FALSE(member.Ask<NsLeagueMonsterFight>(Hunt(member, kDearMonster)).FightList.empty());
}

// A hunt counts once it is confirmed, so a series that was never confirmed leaves the day's hunts as they were.
TEST_F(LeagueMonsterTest, AHuntEndsAtTheFirstBossThatHoldsAndTheDayAllowsThreeConfirmed) {
  TestClient& client = LogInVeteran();
  EXPECT_NO_THROW(client.Ask<NsError>(NcConfirmLeagueMonsterFightResult({.MonsterId = kFreeMonster})));
  EXPECT_NO_THROW(client.Ask<NsError>(Hunt(client, kFreeMonster, /*hero=*/999999)));

  // Left unconfirmed on purpose: the three counted hunts below still fit in the day.
  const auto series = client.Ask<NsLeagueMonsterFight>(Hunt(client, kFreeMonster)).FightList;
  ASSERT_GE(series.size(), 2u);
  // Every fight but the last is won. Writing i + 1 < size keeps the unsigned bound from wrapping,
  // as size - 1 would on an empty list.
  for (size_t i = 0; i + 1 < series.size(); ++i) EXPECT_EQ(series[i].Result, EFightResule::FrIntruderWin);
  EXPECT_EQ(series.back().Result, EFightResule::FrDefenderWin);
  EXPECT_TRUE(series.back().Defender->IsMonster);

  for (int hunt = 0; hunt < 3; ++hunt) {
    client.Ask<NsLeagueMonsterFight>(Hunt(client, kFreeMonster));
    const auto confirmed =
        client.Ask<NsConfirmLeagueMonsterFightResult>(NcConfirmLeagueMonsterFightResult({.MonsterId = kFreeMonster}));
    // The same army meets the same bosses, so each hunt wins as many fights as the first series:
    // all but its last.
    EXPECT_EQ(confirmed.WinTimes, static_cast<int>(series.size()) - 1);
    EXPECT_FALSE(confirmed.Results.empty());
    // The confirmation used up the hunt, so a second one finds nothing to confirm.
    EXPECT_NO_THROW(client.Ask<NsError>(NcConfirmLeagueMonsterFightResult({.MonsterId = kFreeMonster})));
  }
  EXPECT_NO_THROW(client.Ask<NsError>(Hunt(client, kFreeMonster)));
  const auto synced = client.Ask<NsSyncUserLeague>(NcSyncUserLeague());
  // Four hunts were answered, but only the three confirmed ones are counted.
  EXPECT_EQ(synced.FightTimes->FightTimes.at(0).Times, 3);

  // The day's refresh gives the hunts back, whether it comes at midnight or early.
  TheRealm().RunCommand("midnight", {});
  EXPECT_FALSE(client.Ask<NsLeagueMonsterFight>(Hunt(client, kFreeMonster)).FightList.empty());
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::sandbox
