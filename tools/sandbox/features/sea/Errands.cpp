// What fleets do at their targets. The greater power wins a fight.
#include "base/Parse.h"
#include "data/rows/DRCollectionyard.h"
#include "data/rows/DRMonsterslg.h"
#include "data/rows/DRSlgprop.h"
#include "messages/Battle.h"
#include "messages/Manor.h"
#include "sandbox/features/Leagues.h"
#include "sandbox/features/Mail.h"
#include "sandbox/features/sea/Areas.h"
#include "sandbox/features/sea/Sea.h"
#include "sandbox/features/sea/Voyage.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

// A stage length for Begin: the fleet stays in the Fighting stage this long unless its errand
// moves it on at once, as a won cell does.
constexpr int64_t kFightTicks = 4 * kTicksPerSecond;
constexpr int64_t kOccupyTicks = kTicksPerMinute;
// The share of a fleet that an equal foe wounds.
constexpr float kWoundedShare = 0.2f;
constexpr int kPlunderPerLevel = 500;
constexpr int kMonsterGroup = 1;
constexpr int kVeteranKillOrder = 11;
constexpr int kScoutedMoneys = 6;
constexpr size_t kReportedAttrs = 8;
constexpr int kScoutedHeroes = 5;
// ScoutBodyOf makes up a rival's stores from this: at fleet level 3 each shown store holds 36000.
constexpr int kRivalStorePerLevel = 12000;
// GarrisonOf and ScoutBodyOf both count a rival's first kind of soldier with this, so the crew
// that a scout reports matches the one in a siege report. At fleet level 3 it is 1200.
constexpr int kRivalCrewPerLevel = 400;

// Gives an empty name when the player's league id is not found among the realm's leagues.
std::string LeagueNameOf(Player& player) {
  const auto league = FindValue(player.GetRealm().State<Leagues>().ById, player.Info.LeagueId);
  return league ? league->Info.Name : std::string();
}

// Puts the fleet into a stage and sets its clock. Without ticks the stage has no end of its own.
// With ticks it lasts at least a second, which also keeps EndGathering from dividing by a span of
// 0 when there was nothing to gather. The times are set before PushWork, so that it is handed the
// voyage with its new stage and times.
void Begin(Player& player, Voyage& voyage, Voyage::Stage stage, std::optional<int64_t> ticks) {
  voyage.Now = stage;
  voyage.StartAt = player.Now();
  voyage.EndAt = ticks ? player.Now() + std::max(*ticks, kTicksPerSecond) : Realm::kNever;
  if (stage == Voyage::Stage::Working) PushWork(player, voyage);
}

// Goods are added at the end of the cargo and never in between. The reports depend on this: they
// note the cargo's size before the fight and take what lies beyond it as the gains.
void Stow(Voyage& voyage, LootType type, int id) {
  for (const LootResult& loot : LootUtil::GetLootGoodListStatic(type, id)) {
    voyage.Cargo.push_back(PbLootResult({.Id = loot.Id, .Type = loot.Type, .Num = loot.Num}));
  }
}

void StowMoney(Voyage& voyage, int moneyType, int amount) {
  // An amount of 0 leaves no entry, so a report that counts the new cargo does not count an empty
  // haul.
  if (amount > 0) voyage.Cargo.push_back(PbLootResult({moneyType, EnumValue(LootGoodsType::Money), amount}));
}

// Wounds the fleet, always at least one of each kind, and has those who watch see the blows.
EFightResule Fight(Player& player, Voyage& voyage, float foePower, int64_t defenderId) {
  // The power is read before the wounds are dealt, so they do not sway the result below. The floor
  // of 1 keeps the division valid for a fleet without power.
  const float power = std::max(voyage.Power(), 1.0f);
  // An equal foe wounds 0.2 of each kind, and one of twice the power or more wounds 0.4, which is
  // the most. Rounding up makes that 2 of 10 soldiers against an equal foe, and 1 of 3.
  const float share = kWoundedShare * std::min(foePower / power, 2.0f);
  for (auto& [soldierId, fit] : voyage.Fit) {
    const int wounded = std::min(fit, CeilToInt(share * static_cast<float>(fit)));
    fit -= wounded;
    voyage.Wounded[soldierId] += wounded;
  }
  // A tie goes to the intruder.
  const EFightResule result = power >= foePower ? EFightResule::FrIntruderWin : EFightResule::FrDefenderWin;
  for (Player* observer : ObserversOf(player.GetRealm(), voyage.Target())) {
    observer->Push(NsBroadCastBattleInfo({.BattlePosId = voyage.To,
                                          .IntruderId = voyage.MarchId,
                                          .DefenderId = defenderId,
                                          .IntruderLeaderId = voyage.Heroes.front(),
                                          .Result = result,
                                          .RoundCount = kFightRounds}));
  }
  // The wounds are already dealt at this point; the stage gives the show its time. A caller that
  // wants the fleet to do something else must begin that after Fight, since this sets the stage
  // and both times.
  Begin(player, voyage, Voyage::Stage::Fighting, kFightTicks);
  return result;
}

// Callers run this after Fight, so the observers have the battle's announcement before its outcome
// is played.
void ShowBlows(Player& player, const Voyage& voyage, EFightResule result) {
  for (Player* observer : ObserversOf(player.GetRealm(), voyage.Target())) {
    observer->Push(NsPlayBattleAction({voyage.To, voyage.MarchId, result}));
  }
}

void RewardKill(Player& player, Voyage& voyage, const DRMonsterslg& monster) {
  Stow(voyage, monster.DropType, monster.DropID);
  AddExp(player, monster.LeadExp);
  CountBeastBeaten(player, monster.Level);
  for (PbKillMonsterOrder& order : player.Info.KillMonsterOrder) {
    // BattleOrder in the player's record is the lowest order that still pays a first drop. With 3
    // on record, a kill of order 5 pays and moves the record to 6, so orders 3 and 4 are passed
    // over and a second kill of order 5 pays only the usual drop. Groups without a record pay no
    // first drop.
    if (order.BattleGroup != monster.BattleGroup || order.BattleOrder > monster.BattleOrder) continue;
    Stow(voyage, monster.FirstDropType, monster.FirstDropID);
    order.BattleOrder = monster.BattleOrder + 1;
    player.Push(NsUpdateKillMonsterOrder({order.BattleGroup, order.BattleOrder}));
  }
}

// A snapshot of the fleet as it is now. The reports need one from before Fight and one from after
// it, because Fight changes the counts in place. The kinds come from Fit, where a kind with nobody
// left fit keeps its entry, so its wounded still show.
PbArmy ArmyOf(const Player& player, const Voyage& voyage) {
  PbArmy army({.OwnerId = player.Id(),
               .OwnerName = player.Info.UserName,
               .CityId = IdOf(HomeOf(player)),
               .HeadIconId = player.Info.UserIcon});
  for (const int32_t hero : voyage.Heroes) army.Heros.push_back(PbHero({.TableId = hero}));
  for (const auto& [soldierId, fit] : voyage.Fit) {
    const auto wounded = voyage.Wounded.find(soldierId);
    army.Soldiers.push_back(PbSoldier(
        {.TableId = soldierId, .Health = fit, .Injury = wounded == voyage.Wounded.end() ? 0 : wounded->second}));
  }
  return army;
}

// The hunter's report: the fleet before and after, and what it took. Its first parameter counts the loot.
void ReportKill(Player& player, const Voyage& voyage, const DRMonsterslg& monster, EFightResule result,
                const PbArmy& before, size_t cargoBefore) {
  const bool isWin = result == EFightResule::FrIntruderWin;
  // The loot of this kill is what lies beyond the old size of the cargo. With 2 entries before and
  // 5 now, the last 3 are reported. Goods from earlier in the voyage are left out.
  const std::vector<PbLootResult> goods(voyage.Cargo.begin() + static_cast<std::ptrdiff_t>(cargoBefore),
                                        voyage.Cargo.end());
  PbReportArmy army({.Before = before, .After = ArmyOf(player, voyage), .Goods = goods});
  const PbReportHead head({.MailHead = PbMailHead({.MailType = EMailType::KillMonsterReport}),
                           .ReportType = isWin ? EReportType::KillMonsterSucceed : EReportType::KillMonsterFailed,
                           .Pos = PosOf(voyage.Target()),
                           .TableId = monster.Id,
                           .Parameters = {std::to_string(goods.size())}});
  DeliverMail(player, head,
              PbKillMonsterReportBody({.AttackTeam = PbReportTeam({.TeamMaster = player.Id(), .Armies = {army}}),
                                       .MonsterId = monster.Id,
                                       .KillSoldier = isWin ? monster.Number : monster.Number / 2,
                                       .Result = result,
                                       .AddLeadExp = isWin ? monster.LeadExp : 0}));
}

// The observers hear that the cell is empty only when the show is over.
void Hunt(Player& player, Voyage& voyage, const DRMonsterslg& monster) {
  // Both the army and the cargo size must be taken before Fight and RewardKill, which change them.
  const PbArmy before = ArmyOf(player, voyage);
  const size_t cargoBefore = voyage.Cargo.size();
  const EFightResule result = Fight(player, voyage, static_cast<float>(monster.ApproximateContrast), voyage.To);
  player.Push(NsKillMonster({voyage.Slot, voyage.To, voyage.MarchId, result}));
  for (Player* observer : ObserversOf(player.GetRealm(), voyage.Target())) {
    if (observer != &player) observer->Push(NsKillMonsterOther({player.Id(), voyage.To, voyage.MarchId, result}));
  }
  if (result == EFightResule::FrIntruderWin) {
    // The spot is replaced by one that holds just the time of regrowth, so the monster is gone
    // from the realm at once. The call to CellChanged waits for EndErrand. After a defeat the spot
    // stays as it is.
    SetSpot(player.GetRealm(), voyage.Target(), {.RegrowsAt = player.Now() + monster.RefreshTime * kTicksPerSecond});
    RewardKill(player, voyage, monster);
  }
  // Comes last, because the report takes the wounds and the loot from the voyage itself.
  ReportKill(player, voyage, monster, result, before, cargoBefore);
}

// Nobody, for a cell without a city.
PbGridUserInfo LordOf(Realm& realm, Cell cell) {
  if (const auto city = CityAt(realm, cell)) return Describe(*city);
  const Spot spot = SpotAt(realm, cell);
  return spot.What == Spot::Kind::Rival ? DescribeRival(cell, spot.TableId) : PbGridUserInfo();
}

// The garrison that met the fleet, before and after: the winner loses a share of the loser's. A rival's is made up.
std::pair<PbArmy, PbArmy> GarrisonOf(Realm& realm, Cell cell, EFightResule result) {
  const PbGridUserInfo lord = LordOf(realm, cell);
  PbArmy before({.OwnerId = lord.Id,
                 .OwnerName = lord.PlayerName,
                 .CityId = IdOf(cell),
                 .HeadIconId = lord.PlayerIcon,
                 .LeagueName = lord.LeagueName});
  if (const auto city = CityAt(realm, cell)) {
    for (const PbUserSoldier& soldier : city->Info.Soldiers) {
      if (soldier.Garrison > 0)
        before.Soldiers.push_back(PbSoldier({.TableId = soldier.TableId, .Health = soldier.Garrison}));
    }
  } else {
    before.Soldiers = {PbSoldier({.TableId = 101, .Health = kRivalCrewPerLevel * lord.FleetLevel})};
  }
  // A beaten garrison has 0.4 wounded and a winning one 0.1. For a rival crew of 1200 that is 480
  // wounded with 720 left fit, or 120 wounded with 1080 left fit.
  const float share = result == EFightResule::FrIntruderWin ? 2 * kWoundedShare : kWoundedShare / 2;
  // The second army starts as a copy, so both list the same kinds in the same order.
  PbArmy after = before;
  for (PbSoldier& soldier : after.Soldiers) {
    soldier.Injury = CeilToInt(share * static_cast<float>(soldier.Health));
    soldier.Health -= soldier.Injury;
  }
  return {before, after};
}

// The bonuses that a fleet sails with: the owner's attributes that are not 0.
std::vector<PbUserAttr> AttrsOf(const Player& owner) {
  std::vector<PbUserAttr> attrs;
  // The index in the list is the attribute's type, so it must be sent along once the zeros are
  // skipped. The list stops at eight entries, the lowest types first.
  for (size_t type = 0; type < owner.Info.UserAttr.size() && attrs.size() < kReportedAttrs; ++type) {
    if (owner.Info.UserAttr[type] != 0)
      attrs.push_back(PbUserAttr({.Type = static_cast<int>(type), .Num = owner.Info.UserAttr[type]}));
  }
  return attrs;
}

// Both sides hear how it went: the attacker of its fleet and plunder, a player's city of its garrison.
void ReportSiege(Player& player, const Voyage& voyage, const PbArmy& fleetBefore, EFightResule result,
                 size_t cargoBefore) {
  Realm& realm = player.GetRealm();
  auto [guardBefore, guardAfter] = GarrisonOf(realm, voyage.Target(), result);
  if (const auto defender = CityAt(realm, voyage.Target())) guardBefore.Attrs = AttrsOf(*defender);
  PbReportArmy attack({.Before = fleetBefore, .After = ArmyOf(player, voyage)});
  attack.Before->CityId = IdOf(HomeOf(player));
  attack.Before->Attrs = AttrsOf(player);
  // The id of a cargo entry can stand as a resource type here because Besiege adds its plunder
  // through StowMoney, which puts the money type there. Loot of another kind after cargoBefore
  // would be misread.
  for (size_t i = cargoBefore; i < voyage.Cargo.size(); ++i)
    attack.Resources.push_back(PbResource({.Type = voyage.Cargo[i].Id, .Num = voyage.Cargo[i].Num}));
  const PbBattleReportBody body(
      {.Result = result,
       .AttackTeam = PbReportTeam({.TeamMaster = player.Id(), .Armies = {attack}}),
       .DefendTeam = PbReportTeam({.TeamMaster = guardBefore.OwnerId,
                                   .Armies = {PbReportArmy({.Before = guardBefore, .After = guardAfter})}})});
  const bool attackerWon = result == EFightResule::FrIntruderWin;
  // The head names the other side as a letter's names its sender, so that the mailbox can tell him by his id.
  const auto head = [&](EReportType type, int64_t otherId, const std::string& otherSide, size_t count) {
    return PbReportHead(
        {.MailHead = PbMailHead({.MailType = EMailType::BattleReport, .SenderId = otherId, .SenderName = otherSide}),
         .ReportType = type,
         .Pos = PosOf(voyage.Target()),
         .CityFight = true,
         .Parameters = {std::to_string(count), otherSide}});
  };
  DeliverMail(player,
              head(attackerWon ? EReportType::AttackWin : EReportType::AttackFailed, guardBefore.OwnerId,
                   guardBefore.OwnerName, attack.Resources.size()),
              body);
  // Rivals have no mailbox, and a player whose fleet meets his own city does not get a second
  // mail.
  if (const auto defender = CityAt(realm, voyage.Target()); defender && defender.Get() != &player) {
    DeliverMail(
        *defender,
        head(attackerWon ? EReportType::DefendFailed : EReportType::DefendWin, player.Id(), player.Info.UserName, 0),
        body);
  }
}

// The city loses nothing.
void Besiege(Player& player, Voyage& voyage) {
  // The lord's force is the foe's power in the fight, and his fleet level sets the plunder.
  const PbGridUserInfo lord = LordOf(player.GetRealm(), voyage.Target());
  const PbArmy before = ArmyOf(player, voyage);
  const size_t cargoBefore = voyage.Cargo.size();
  const EFightResule result = Fight(player, voyage, static_cast<float>(lord.PlayerForce), voyage.To);
  ShowBlows(player, voyage, result);
  // The plunder is 500 for each fleet level, but no more than the fleet can load: against level 4
  // a fleet with room for 1500 takes 1500 and not 2000. It is read after Fight, with the wounds
  // already dealt. The goods are made for the fleet and not taken from the city's stores.
  if (result == EFightResule::FrIntruderWin)
    StowMoney(voyage, EnumValue(EMoneyType::MtWood), std::min(voyage.Load(player), kPlunderPerLevel * lord.FleetLevel));
  ReportSiege(player, voyage, before, result, cargoBefore);
}

// What a scout sees of a city: the stores, the heroes and the soldiers at home. A rival's are made up from its level.
PbScoutBody ScoutBodyOf(Realm& realm, Cell cell, int64_t now) {
  const PbGridUserInfo lord = LordOf(realm, cell);
  // A city that has gone since the scouts set out leaves nobody to see: the scouting failed.
  if (lord.Id == 0) {
    return PbScoutBody({.Location = PosOf(cell),
                        .Time = now,
                        .ScoutResult = EScoutResultType::EscoutTypeFail,
                        .ScoutTaretType = EScoutTargetType::EscoutCityHall});
  }
  PbScoutBody body({.UserIcon = lord.PlayerIcon,
                    .IsShowResource = true,
                    .LeagionShortName = lord.LeagueName,
                    .AdmiralLevel = lord.PlayerLevel,
                    .ShipLevel = lord.FleetLevel,
                    .Location = PosOf(cell),
                    .Time = now,
                    .ScoutResult = EScoutResultType::EscoutTypeSuccess,
                    .UserName = lord.PlayerName,
                    .ScoutTaretType = EScoutTargetType::EscoutCityHall});
  if (const auto city = CityAt(realm, cell)) {
    body.LeagionName = LeagueNameOf(*city);
    // The stores are told apart by their place in the list, with type 1 first, so each type needs
    // an entry.
    for (int type = 1; type <= kScoutedMoneys; ++type)
      body.Moneys.push_back(MoneyOf(*city, static_cast<EMoneyType>(type)));
    for (const PbHero& hero : city->Info.Heros) {
      if (CountOf(body.HeroQueue) < kScoutedHeroes) body.HeroQueue.push_back(hero.TableId);
    }
    for (const PbUserSoldier& soldier : city->Info.Soldiers) {
      if (soldier.Garrison > 0)
        body.SoliderQueue.push_back(PbSoldier({.TableId = soldier.TableId, .Health = soldier.Garrison}));
    }
  } else {
    // Type 2 gets a 0 and is not left out, because a missing entry would shift the types after it.
    for (int type = 1; type <= kScoutedMoneys; ++type)
      body.Moneys.push_back(type == 2 ? 0 : kRivalStorePerLevel * lord.FleetLevel);
    // The second kind is half as strong as the first: 1200 and 600 at fleet level 3.
    body.SoliderQueue = {PbSoldier({.TableId = 101, .Health = kRivalCrewPerLevel * lord.FleetLevel}),
                         PbSoldier({.TableId = 201, .Health = kRivalCrewPerLevel * lord.FleetLevel / 2})};
  }
  return body;
}

// The scouted player learns of it, with who looked.
void Scout(Player& player, Voyage& voyage) {
  Realm& realm = player.GetRealm();
  FileScoutReport(player, voyage.Target());
  AddStatistic(player, EStatisticsattr::PA_ScoutNum, 1);
  if (const auto target = CityAt(realm, voyage.Target()); target && target.Get() != &player) {
    const PbGridUserInfo scout = Describe(player);
    DeliverMail(*target,
                PbReportHead({.MailHead = PbMailHead({.MailType = EMailType::BattleReport}),
                              .ReportType = EReportType::BeScouted,
                              .Pos = PosOf(HomeOf(player)),
                              .Parameters = {scout.PlayerName, scout.LeagueName}}),
                PbScoutBody({.UserIcon = scout.PlayerIcon,
                             .LeagionName = LeagueNameOf(player),
                             .LeagionShortName = scout.LeagueName,
                             .Location = PosOf(HomeOf(player)),
                             .Time = player.Now(),
                             .ScoutResult = EScoutResultType::EscoutTypeSuccess,
                             .UserName = scout.PlayerName,
                             .ScoutTaretType = EScoutTargetType::EscoutCityHall}));
  }
  SendHome(player, voyage);
}

// False when another fleet keeps the cell, and this one has been dealt with.
bool WinCell(Player& player, Voyage& voyage) {
  const auto holder = WorkerAt(player.GetRealm(), voyage.Target());
  if (!holder) return true;
  if (!voyage.Attack || &holder->Owner == &player) {
    SendHome(player, voyage);
    return false;
  }
  const EFightResule result = Fight(player, voyage, holder->Fleet.Power(), holder->Fleet.MarchId);
  ShowBlows(player, voyage, result);
  if (result == EFightResule::FrIntruderWin) SendHome(holder->Owner, holder->Fleet);
  return result == EFightResule::FrIntruderWin;
}

// The smaller of what is left and what the fleet can carry. With a load of 900 and a weight of 4
// it can carry 225, so a yard with 200 left gives 200. A weight below 1 counts as 1, which keeps
// the division valid.
int AmountToGather(Player& player, const Voyage& voyage, const Spot& spot) {
  return std::min(spot.Left, voyage.Load(player) / std::max(Row<DRCollectionyard>(spot.TableId).Weight, 1));
}

// The column Speed is the yield of an hour.
void Gather(Player& player, Voyage& voyage) {
  const Spot spot = SpotAt(player.GetRealm(), voyage.Target());
  if (spot.What != Spot::Kind::Resource) return SendHome(player, voyage);
  const int perHour = std::max(Row<DRCollectionyard>(spot.TableId).Speed, 1);
  // Multiplying first keeps parts of an hour: 200 goods at 400 an hour take half an hour. Nothing
  // is taken from the spot yet; EndGathering does that.
  Begin(player, voyage, Voyage::Stage::Working, AmountToGather(player, voyage, spot) * kTicksPerHour / perHour);
}

constexpr int kGatheringFind = 1002;
constexpr int kGatheringReward = 1001;
constexpr int kFindingAmount = 1000;

// A gathering that was not cut short earns an item, and a large haul turns up another on the way; both go home with
// the fleet.
void ReportGathering(Player& player, const DRCollectionyard& yard, Voyage& voyage, int amount, bool isComplete) {
  const auto item = [](int id) { return PbLootResult({id, EnumValue(LootGoodsType::Slgprop), 1}); };
  std::vector<PbLootResult> finds;
  std::vector<PbLootResult> rewards;
  if (amount >= kFindingAmount && FindRow<DRSlgprop>(kGatheringFind)) finds.push_back(item(kGatheringFind));
  if (isComplete && FindRow<DRSlgprop>(kGatheringReward)) rewards.push_back(item(kGatheringReward));
  voyage.Cargo.insert(voyage.Cargo.end(), finds.begin(), finds.end());
  voyage.Cargo.insert(voyage.Cargo.end(), rewards.begin(), rewards.end());
  ReportGathering(player, yard, PosOf(voyage.Target()), amount, isComplete, finds, rewards);
}

// What a fleet gathered counts towards the tasks and the admiral's records, by the kind of goods.
void CountGathered(Player& player, int moneyType, int amount) {
  using enum EStatisticsattr;
  static const std::map<EMoneyType, EStatisticsattr> kStatistics = {{EMoneyType::MtFish, PA_CollectGrainNum},
                                                                    {EMoneyType::MtWood, PA_CollectWoodNum},
                                                                    {EMoneyType::MtStone, PA_CollectLeatherNum},
                                                                    {EMoneyType::MtIron, PA_CollectIronNum}};
  const auto statistic = kStatistics.find(EMoneyType{moneyType});
  // Kinds outside the map, and an empty haul, count for neither the statistic nor the event.
  if (statistic == kStatistics.end() || amount <= 0) return;
  AddStatistic(player, statistic->second, amount);
  player.GetRealm().Raise(player, Gathered{statistic->first, amount});
}

// Pays for the time that was worked and takes the same amount from the spot. It needs the stage's
// StartAt and EndAt as Gather set them, so it must run before another Begin.
void EndGathering(Player& player, Voyage& voyage) {
  Realm& realm = player.GetRealm();
  Spot spot = SpotAt(realm, voyage.Target());
  if (spot.What != Spot::Kind::Resource) return;
  const DRCollectionyard& yard = Row<DRCollectionyard>(spot.TableId);
  const double done =
      static_cast<double>(player.Now() - voyage.StartAt) / static_cast<double>(voyage.EndAt - voyage.StartAt);
  // A fleet called back halfway through 200 goods gets 100. The cap at 1 keeps a late call from
  // paying more than the full amount.
  const int amount = ToInt(AmountToGather(player, voyage, spot) * std::min(done, 1.0));
  StowMoney(voyage, yard.Type, amount);
  CountGathered(player, yard.Type, amount);
  ReportGathering(player, yard, voyage, amount, done >= 1.0);
  spot.Left -= amount;
  // An emptied yard gives way to a spot with just its time of regrowth. Until then the smaller
  // amount stays for the next fleet. SpotAt gave a copy, so SetSpot must write either change back.
  if (spot.Left <= 0) spot = {.RegrowsAt = player.Now() + yard.RefreshTime * kTicksPerSecond};
  SetSpot(realm, voyage.Target(), spot);
}

// Takes the cell out of the player's list and tells his client. Other observers are not told here,
// so the caller must see to CellChanged afterwards.
void LoseManor(Player& player, Cell cell) {
  std::erase_if(player.Info.Manors, [cell](const PbManor& manor) { return CellOf(*manor.Pos) == cell; });
  player.Push(NsRemoveManor({.Pos = PosOf(cell)}));
}

// The ally's stores take the load; when the city has moved away, the fleet brings it home.
void Deliver(Player& player, Voyage& voyage) {
  const auto ally = CityAt(player.GetRealm(), voyage.Target());
  // The report has to come first, since the loop below empties the delivery.
  ReportTransport(player, ally ? &*ally : nullptr, voyage.Delivery);
  // The exchange leaves the voyage with no delivery, so the goods cannot be handed over a second
  // time. Without a city at the target they go into the cargo instead, and travel back with the
  // fleet.
  for (const PbResource& resource : std::exchange(voyage.Delivery, {})) {
    if (ally) {
      AddMoney(*ally, static_cast<EMoneyType>(resource.Type), resource.Num);
    } else {
      StowMoney(voyage, resource.Type, resource.Num);
    }
  }
  SendHome(player, voyage);
}

}  // namespace VELMORA_UNITY_ID

void GainManor(Player& player, Cell cell, int level) {
  // The former owner must lose the cell first, or it would stand in two lists. When he is the same
  // player, his old entry is replaced by one with the new time and level.
  if (const auto owner = OwnerAt(player.GetRealm(), cell)) LoseManor(*owner, cell);
  const PbManor manor({.Pos = PosOf(cell), .OccupyTime = player.Now(), .ManorLv = level});
  player.Info.Manors.push_back(manor);
  player.Push(NsAddManor({.Manor = manor}));
}

// Its row names the result, the target and its alliance, and what was looked at.
void FileScoutReport(Player& player, Cell cell) {
  const PbScoutBody body = ScoutBodyOf(player.GetRealm(), cell, player.Now());
  DeliverMail(player,
              PbReportHead({.MailHead = PbMailHead({.MailType = EMailType::BattleReport}),
                            .ReportType = EReportType::Scout,
                            .Pos = PosOf(cell),
                            .Parameters = {std::to_string(EnumValue(body.ScoutResult)), body.UserName,
                                           body.LeagionShortName, std::to_string(EnumValue(body.ScoutTaretType))}}),
              body);
}

// Decides what an arriving fleet does. The commands in the switch settle their errand by
// themselves and do not ask who works the cell. The others must first win it through WinCell, and
// then gather, stay or occupy.
void StartErrand(Player& player, Voyage& voyage) {
  const Spot spot = SpotAt(player.GetRealm(), voyage.Target());
  switch (SingleCommand(voyage.Command)) {
    case EMarchCommand::Killmonster:
      // The monster may have been beaten by another fleet in the meantime, so the spot is checked
      // on arrival.
      if (spot.What != Spot::Kind::Monster) return SendHome(player, voyage);
      return Hunt(player, voyage, Row<DRMonsterslg>(spot.TableId));
    case EMarchCommand::Siege: return Besiege(player, voyage);
    case EMarchCommand::Scout: return Scout(player, voyage);
    case EMarchCommand::Enter:
    // These fleets stay with no end time.
    case EMarchCommand::Reinforce: return Begin(player, voyage, Voyage::Stage::Working, std::nullopt);
    case EMarchCommand::Transport: return Deliver(player, voyage);
    default: break;
  }
  if (!WinCell(player, voyage)) return;
  if (voyage.Command == EMarchCommand::Collect) return Gather(player, voyage);
  const bool stays = voyage.Command == EMarchCommand::Defend;
  // A defending fleet stays with no end time. The others finish after a minute, when EndErrand can
  // give them the cell.
  Begin(player, voyage, Voyage::Stage::Working, stays ? std::nullopt : std::optional(kOccupyTicks));
}

// Closes the stage that the fleet is in, and must run while Now, StartAt and EndAt still describe
// it.
void EndErrand(Player& player, Voyage& voyage) {
  if (voyage.Now == Voyage::Stage::Working) {
    const bool takesCell = voyage.Command == EMarchCommand::Occupy || voyage.Command == EMarchCommand::Grab;
    // Taking a cell is all or nothing: a fleet that leaves before EndAt gains no manor. A
    // gathering cut short is still paid in part.
    if (takesCell && player.Now() >= voyage.EndAt) GainManor(player, voyage.Target());
    if (voyage.Command == EMarchCommand::Collect) EndGathering(player, voyage);
  }
  // Comes after the manor and the spot have changed, as CellChanged asks. It also runs after a
  // fight, and so tells the observers that a beaten monster is gone.
  CellChanged(player.GetRealm(), voyage.Target());
}

void RegisterErrands(Realm& realm) {
  realm.Listen([](Player& player, const Created&) {
    // The list starts with one group. A new player is paid first drops from order 1 on. A veteran
    // starts at 11, so a monster of order 10 gives him no first drop.
    player.Info.KillMonsterOrder = {PbKillMonsterOrder({kMonsterGroup, player.IsVeteran ? kVeteranKillOrder : 1})};
  });
  realm.On([](Player& player, const NcGiveUpLigeance& request) {
    // The manor goes before CellChanged, so that the observers are told of the cell without its
    // owner.
    LoseManor(player, CellOf(request.GridId));
    CellChanged(player.GetRealm(), CellOf(request.GridId));
  });
}

}  // namespace velmora::sandbox
