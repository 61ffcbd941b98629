// The alliance's monsters. A member whose rank allows it unlocks one with the alliance's funds; each member then
// challenges it a number of times a day. A challenge is a series against the monster's ten bosses, each stronger
// than the last, that ends at the first boss the fleet cannot beat. Its loot comes when the player confirms it, and
// only then does it count as one of the day's challenges, as the client counts it.
#include "messages/LeagueMonster.h"

#include "base/Parse.h"
#include "base/Strings.h"
#include "data/LeagueRights.h"
#include "data/LootResult.h"
#include "data/rows/DRMonsterslg.h"
#include "data/rows/DRSoldier.h"
#include "data/rows/DRUnionmonster.h"
#include "messages/Battle.h"
#include "sandbox/Economy.h"
#include "sandbox/Feature.h"
#include "sandbox/features/Leagues.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

constexpr int kBosses = 10;
constexpr int kRounds = 2;
// The first boss has half its beast's troops, and each after it a tenth more.
constexpr int kFirstBossTenths = 5;
// One of each of the monster's spoils for every this many bosses beaten, and one for the first.
constexpr int kBossesPerSpoil = 4;

struct MonsterHunts {
  // The day that Times counts, in days since the calendar's start.
  int64_t Day = 0;
  std::map<int, int> Times;
  std::map<int, int> BestWins;
  // The challenge that waits for its confirmation, and how many bosses it beat.
  int PendingMonster = 0;
  int PendingWins = 0;
  VELMORA_SAVED(Day, Times, BestWins, PendingMonster, PendingWins)
};

MonsterHunts& HuntsOf(Player& player) {
  MonsterHunts& hunts = player.State<MonsterHunts>();
  const int64_t today = player.Now() / kTicksPerDay;
  if (hunts.Day != today) {
    hunts.Day = today;
    hunts.Times.clear();
  }
  return hunts;
}

bool IsUnlocked(const League& league, const DRUnionmonster& monster) {
  return monster.UnionConsume == 0 || Contains(league.Info.LeagueMonsterInfo.OrDefault().UnlockList, monster.Id);
}

NsSyncUserLeague Sync(Player& player, const NcSyncUserLeague&) {
  const MonsterHunts& hunts = HuntsOf(player);
  PbLeagueMonsterFight fights;
  for (const auto& [monster, times] : hunts.Times) fights.FightTimes.push_back(PbFightTimes({monster, times}));
  for (const auto& [monster, wins] : hunts.BestWins) fights.FightHistory.push_back(PbWinHistory({monster, wins}));
  return NsSyncUserLeague({.FightTimes = fights});
}

// Every member hears of it, with the funds that are left.
void Unlock(Player& player, const NcUnlockLeagueMonster& request) {
  League& league = OwnLeague(player);
  RequireRight(player, league, ELeagueRight::UR_MonsterOpen);
  const DRUnionmonster& monster = Row<DRUnionmonster>(request.MonsterId);
  Require(!IsUnlocked(league, monster), "The monster is unlocked already.");
  Require(league.Info.Money >= monster.UnionConsume, "The alliance has not enough funds.");
  league.Info.Money -= monster.UnionConsume;
  auto& unlocked = league.Info.LeagueMonsterInfo.Mutable().UnlockList;
  unlocked.push_back(monster.Id);
  PushToMembers(
      player, league,
      NsUnlockLeagueMonster({.NewUnlockId = monster.Id, .AllUnlockList = unlocked, .LeagueMoney = league.Info.Money}));
}

// The beasts that the monster is made of, weakest first.
std::vector<int> BeastsOf(const DRUnionmonster& monster) {
  std::vector<int> beasts;
  for (const std::string_view part : SplitViews(monster.MonsterID, ',')) {
    if (const auto beast = TryParse<int>(part); beast && FindRow<DRMonsterslg>(*beast)) beasts.push_back(*beast);
  }
  Require(!beasts.empty(), "The monster has no beasts.");
  return beasts;
}

// The fleet beats the boss when it has at least as many soldiers as the boss's share of its beast's troops. A beaten
// boss loses all its troops over the rounds, a boss that holds half; the fleet loses a tenth, or a half.
PbBattle Fight(Player& player, const PbArmy& army, int beastId, int boss) {
  const DRMonsterslg& beast = Row<DRMonsterslg>(beastId);
  int64_t troops = 0;
  for (const auto& group : beast.soldier) troops += group.SoldierNum;
  const int64_t strength = troops * (kFirstBossTenths + boss) / 10;
  int64_t sent = 0;
  for (const PbSoldier& soldier : army.Soldiers) sent += soldier.Health;
  const bool won = sent >= strength;

  PbBattle battle({.Defender = PbArmy({.HeadIconId = beastId, .IsMonster = true}),
                   .Intruder = army,
                   .Result = won ? EFightResule::FrIntruderWin : EFightResule::FrDefenderWin});
  battle.Intruder->OwnerId = player.Id();
  battle.Intruder->OwnerName = player.Info.UserName;
  for (int round = 0; round < kRounds; ++round) {
    PbRound& beastLosses = battle.DefenderRounds.emplace_back();
    for (size_t group = 0; group < beast.soldier.size(); ++group) {
      const int number = beast.soldier[group].SoldierNum;
      beastLosses.Soldiers.push_back(
          PbSoldier({.TableId = static_cast<int>(group) + 1, .Health = (won ? number : number / 2) / kRounds}));
    }
    PbRound& losses = battle.IntruderRounds.emplace_back();
    for (const PbSoldier& soldier : army.Soldiers)
      losses.Soldiers.push_back(PbSoldier({soldier.TableId, soldier.Health / ((won ? 10 : 2) * kRounds)}));
  }
  return battle;
}

// The fleet's heroes must be the player's own, and its soldiers real ones.
NsLeagueMonsterFight Challenge(Player& player, const NcLeagueMonsterFight& request) {
  const League& league = OwnLeague(player);
  const DRUnionmonster& monster = Row<DRUnionmonster>(request.MonsterId);
  Require(IsUnlocked(league, monster), "The alliance has not unlocked the monster.");
  MonsterHunts& hunts = HuntsOf(player);
  Require(hunts.Times[monster.Id] < monster.Challenge, "No challenges of the monster are left today.");
  const PbArmy army = request.Army.OrDefault();
  Require(!army.Heros.empty(), "A fight needs a hero.");
  for (const PbHero& hero : army.Heros) {
    Require(
        static_cast<bool>(FindIf(player.Info.Heros, [&](const PbHero& own) { return own.TableId == hero.TableId; })),
        "The player has no such hero.");
  }
  Require(!army.Soldiers.empty(), "A fight needs soldiers.");
  for (const PbSoldier& soldier : army.Soldiers)
    Require(soldier.Health > 0 && FindRow<DRSoldier>(soldier.TableId), "There are no such soldiers.");

  const std::vector<int> beasts = BeastsOf(monster);
  NsLeagueMonsterFight answer({.MonsterId = monster.Id});
  int wins = 0;
  for (int boss = 0; boss < kBosses; ++boss) {
    const int beast = beasts[static_cast<size_t>(boss) * beasts.size() / kBosses];
    answer.FightList.push_back(Fight(player, army, beast, boss));
    if (answer.FightList.back().Result != EFightResule::FrIntruderWin) break;
    ++wins;
  }
  hunts.PendingMonster = wins > 0 ? monster.Id : 0;
  hunts.PendingWins = wins;
  return answer;
}

NsConfirmLeagueMonsterFightResult Confirm(Player& player, const NcConfirmLeagueMonsterFightResult& request) {
  MonsterHunts& hunts = HuntsOf(player);
  Require(hunts.PendingMonster != 0 && hunts.PendingMonster == request.MonsterId,
          "There is no challenge of that monster to confirm.");
  const DRUnionmonster& monster = Row<DRUnionmonster>(request.MonsterId);
  const int wins = std::exchange(hunts.PendingWins, 0);
  hunts.PendingMonster = 0;
  ++hunts.Times[monster.Id];
  int& best = hunts.BestWins[monster.Id];
  best = std::max(best, wins);

  NsConfirmLeagueMonsterFightResult answer({.MonsterId = monster.Id, .WinTimes = best});
  const int count = 1 + wins / kBossesPerSpoil;
  for (const std::string_view part : SplitViews(monster.Reward, ',')) {
    const auto item = TryParse<int>(part);
    if (!item) continue;
    const PbLootResult loot({.Id = *item, .Type = EnumValue(LootGoodsType::Slgprop), .Num = count});
    Grant(player, loot);
    answer.Results.push_back(loot);
  }
  return answer;
}

}  // namespace VELMORA_UNITY_ID

void RegisterLeagueMonster(Realm& realm) {
  realm.Listen(+[](Player& player, const DayTurned&) { HuntsOf(player).Times.clear(); });
  realm.On(Sync);
  realm.On(Unlock);
  realm.On(Challenge);
  realm.On(Confirm);
}

}  // namespace velmora::sandbox
