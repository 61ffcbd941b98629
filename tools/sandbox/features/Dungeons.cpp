// The dungeon: entry, the stage reports of a run, its suspension and its end. A run is played on the device; the
// sandbox only keeps what the server would know of it.
#include "sandbox/features/Dungeons.h"

#include "base/DateTime.h"
#include "data/rows/DRDungeonsrevive.h"
#include "data/rows/DREntity.h"
#include "data/rows/DRInstance.h"
#include "data/rows/DRMainhero.h"
#include "data/rows/DRSlgprop.h"
#include "messages/Hero.h"
#include "messages/Pve.h"
#include "sandbox/Economy.h"
#include "sandbox/Feature.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

bool IsOpen(const Player& player, const DRInstance& dungeon) { return player.IsVeteran || dungeon.UnlockId <= 0; }

NsInitPveInfo Dungeons(Player& player, const NcInitPveInfo&) {
  DungeonRuns& runs = player.State<DungeonRuns>();
  NsInitPveInfo answer({.ReviveCount = runs.ReviveCount,
                        .InstanceId = runs.InstanceId,
                        .IsEnterPve = player.IsVeteran,
                        .IsNovicePve = runs.InstanceId == DungeonRuns::kNoviceDungeonId,
                        .HeroIds = runs.HeroIds,
                        .LeaveInstanceId = runs.InstanceId});
  if (std::exchange(runs.GuideAtNextLogin, false)) {
    answer.InstanceId = DungeonRuns::kNoviceDungeonId;
    answer.IsNovicePve = true;
    answer.IsGuidePveFighting = true;
  }
  for (const DRInstance& dungeon : Rows<DRInstance>()) {
    if (IsOpen(player, dungeon)) answer.EnabledIds.push_back(dungeon.Id);
  }
  return answer;
}

// The owned hero of a crew's place, by the hero's entity id.
Ptr<const PbHero> CrewHero(const Player& player, int entityId) {
  const auto heroes = Rows<DRMainhero>();
  const auto row = FindIf(heroes, [entityId](const DRMainhero& hero) { return hero.EntityId == entityId; });
  if (!row) return nullptr;
  return FindIf(player.Info.Heros, [&](const PbHero& hero) { return hero.TableId == row->Id; });
}

// Why the run may not start, as a text key; empty when it may.
std::string StartRefusal(Player& player, const NcPveStart& request) {
  DungeonRuns& runs = player.State<DungeonRuns>();
  if (request.HeroIds.empty() || request.HeroIds.front() < 1) return "UIPvePopupTips16";
  // The tutorial's run lends the newcomer its crew.
  for (const int hero : request.HeroIds) {
    if (hero > 0 && !request.IsNovicePve && !CrewHero(player, hero)) return "PveStartNoHero";
  }
  const auto entity = FindRow<DREntity>(request.InstanceId);
  const auto dungeon = entity ? FindRow<DRInstance>(entity->SubId) : nullptr;
  if (!dungeon || !IsOpen(player, *dungeon)) return "PveStartClosed";
  if (const int today = static_cast<int>(player.Now() / kTicksPerDay); runs.EntryDay != today) {
    runs.EntryDay = today;
    runs.EntriesToday.clear();
  }
  if (dungeon->DungeonTimes > 0 && runs.EntriesToday[request.InstanceId] >= dungeon->DungeonTimes) {
    return "PveStartNoEntries";
  }
  return "";
}

// A run's crew is as strong as its three heroes together, unless a journey has set its numbers.
NsPveStart Start(Player& player, const NcPveStart& request) {
  DungeonRuns& runs = player.State<DungeonRuns>();
  if (std::string refusal = StartRefusal(player, request); !refusal.empty()) {
    return NsPveStart({.ErrorMsgKey = std::move(refusal)});
  }
  runs.HeroIds = request.HeroIds;
  runs.Playing = request.InstanceId;
  runs.ReviveCount = 0;
  NsPveStart answer({.Seed = runs.Seed > 0 ? runs.Seed : static_cast<int32_t>(player.Now() % 1'000'003),
                     .LayerCount = 1,
                     .IsEnterPve = true,
                     .IsNovicePve = request.IsNovicePve,
                     .EnterPveCountPreDay = ++runs.EntriesToday[request.InstanceId]});
  int32_t* stars[] = {&answer.CaptainStar, &answer.FirstMateStar, &answer.SecondMateStar};
  for (size_t place = 0; place < request.HeroIds.size() && place < std::size(stars); ++place) {
    const auto heroes = Rows<DRMainhero>();
    const auto row = FindIf(heroes, [&](const DRMainhero& hero) { return hero.EntityId == request.HeroIds[place]; });
    if (!row) continue;
    answer.Blood += row->Blood;
    answer.Attack += row->Achieve;
    answer.Intelligence += row->Intel;
    const auto owned = FindIf(player.Info.Heros, [&](const PbHero& hero) { return hero.TableId == row->Id; });
    *stars[place] = owned ? owned->StarTempId : row->Starid;
  }
  if (runs.Blood > 0) answer.Blood = runs.Blood;
  if (runs.Attack > 0) answer.Attack = runs.Attack;
  if (runs.Intelligence > 0) answer.Intelligence = runs.Intelligence;
  return answer;
}

// The device counted the run: the coins first, then pairs of a prop and its count. The coins come home as gold, the
// props and the admiral's experience are granted, and the run is no longer suspended.
NsPveSettlementResult Settle(Player& player, const NcPveSettlementLocal& request) {
  DungeonRuns& runs = player.State<DungeonRuns>();
  NsPveSettlementResult answer({.AdmiralExp = std::max(0, request.AdmiralExp)});
  if (!request.Events.empty()) {
    const int64_t coins = std::max<int64_t>(0, TryParse<int>(request.Events.front()).value_or(0));
    answer.Money = PbMoney({.Type = EMoneyType::MtGold, .Count = coins});
    AddMoney(player, EMoneyType::MtGold, coins);
  }
  for (size_t index = 1; index + 1 < request.Events.size(); index += 2) {
    const int id = Parse<int>(request.Events[index]);
    const int count = Parse<int>(request.Events[index + 1]);
    if (!FindRow<DRSlgprop>(id) || count <= 0) continue;
    AddItem(player, id, count);
    answer.Items.push_back(PbItem({.TableId = id, .Num = count}));
  }
  AddExp(player, answer.AdmiralExp);
  player.GetRealm().Raise(player, RunEnded{std::max(0, request.CurrentRow)});
  runs.InstanceId = 0;
  runs.CurrentRow = 0;
  runs.Journal.clear();
  runs.ReviveCount = 0;
  return answer;
}

// The novice dungeon revives for nothing; elsewhere each revival costs the diamonds of its row.
NsPveRevive Revive(Player& player, const NcPveRevive&) {
  DungeonRuns& runs = player.State<DungeonRuns>();
  const int dungeon = runs.Playing > 0 ? runs.Playing : runs.InstanceId;
  if (dungeon != DungeonRuns::kNoviceDungeonId) {
    const int row = std::min(runs.ReviveCount, DungeonRuns::kReviveRows - 1) + 1;
    const auto price = FindRow<DRDungeonsrevive>(row);
    if (!price || MoneyOf(player, EMoneyType::MtDiamond) < price->ConsumeDiamond)
      return NsPveRevive({.IsRevive = false});
    Charge(player, EMoneyType::MtDiamond, price->ConsumeDiamond);
  }
  ++runs.ReviveCount;
  return NsPveRevive({.IsRevive = true});
}

// A report keeps the run as suspended at its row; the server answers none.
void Stage(Player& player, const NcPveStage& report) {
  DungeonRuns& runs = player.State<DungeonRuns>();
  runs.InstanceId = report.InstanceId;
  runs.CurrentRow = report.CurrentRow;
  runs.Journal.insert(runs.Journal.end(), report.Events.begin(), report.Events.end());
}

// The device resumes without waiting, so the answer would only repeat what it knows.
void Restore(Player& player, const NcPveRestorePve& request) {
  DungeonRuns& runs = player.State<DungeonRuns>();
  runs.InstanceId = request.InstanceId;
  runs.CurrentRow = request.CurrentRow;
  runs.Playing = request.InstanceId;
  if (!request.HeroIds.empty()) runs.HeroIds = request.HeroIds;
}

}  // namespace VELMORA_UNITY_ID

void RegisterDungeons(Realm& realm) {
  realm.On(Dungeons);
  realm.On(Start);
  realm.On(Settle);
  realm.On(Revive);
  realm.On(Stage);
  realm.On(Restore);
}

}  // namespace velmora::sandbox
