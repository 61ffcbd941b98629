// Building upgrades and their queues. Queue 0 is free; queue 1 is rented for diamonds, by the quick-buy list. An
// upgrade takes its row's time in a queue and ends with the building a level higher.
#include "data/rows/DRBuildingupgradetable.h"
#include "messages/Building.h"
#include "sandbox/Feature.h"

namespace velmora::sandbox {
// Upgrade charges the price and puts the building into one of the queues in the player's info,
// with its end time. The realm's schedule completes it when that time comes, FinishNow does so at
// once for diamonds, and UpgradeOutright passes the queues by. All three ways end in LevelUp, the
// one place where the level changes. Until then NextLevel still gives the row being built, on
// which Complete and Cancel both rely. Whatever changes a queue ends by sending the whole list
// with PushQueues.
inline namespace VELMORA_UNITY_ID {

constexpr int kRentedQueue = 1;
constexpr int kQueueGoods = 5;  // The Quickpurchase type that rents the queue.
// A level's row id is its building type times 100 plus the level, so level 7 of type 3 is row 307.
// Levels must stay below 100, or they would run into the next type's rows.
constexpr int kLevelIdsPerType = 100;

PbBuilding& BuildingOf(Player& player, EBuildingType type) {
  const auto building = std::ranges::find(player.Buildings.Buildings, type, &PbBuilding::Type);
  Require(building != player.Buildings.Buildings.end(), "The city has no such building.");
  return *building;
}

// The row of the building's next level.
const DRBuildingupgradetable& NextLevel(Player& player, EBuildingType type) {
  const int level = BuildingOf(player, type).Level + 1;
  // No row for the next level means that the building can go no higher.
  const auto row = FindRow<DRBuildingupgradetable>(EnumValue(type) * kLevelIdsPerType + level);
  Require(static_cast<bool>(row), "The building is at its highest level.");
  for (const auto& need : row->buildNeed) {
    // An id of zero or less marks an unused place among the needs. A needed building that the city
    // lacks altogether is refused by BuildingOf.
    if (need.BuildingID <= 0) continue;
    Require(BuildingOf(player, static_cast<EBuildingType>(need.BuildingID)).Level >= need.Level,
            "Another building must be higher first.");
  }
  return *row;
}

Cost PriceOf(const DRBuildingupgradetable& level) {
  Cost price{.Money = {{EMoneyType::MtFish, level.NeedFish},
                       {EMoneyType::MtWood, level.NeedWood},
                       {EMoneyType::MtStone, level.NeedStone},
                       {EMoneyType::MtIron, level.NeedIron}}};
  if (level.SpecialPropID > 0 && level.NeedPropNum > 0) price.Items[level.SpecialPropID] = level.NeedPropNum;
  return price;
}

void PushQueues(Player& player) { player.Push(NsBuindingInQueue({.UpgradQueue = player.Info.BuildingQueue})); }

// Looks by what is being built, while FindQueue looks by the queue's own number. It finds at most
// one upgrade, since Upgrade refuses a type that is already in a queue.
Ptr<PbUpgradQueue> QueueOf(Player& player, EBuildingType type) {
  return FindIf(player.Info.BuildingQueue,
                [&](const PbUpgradQueue& queue) { return queue.Building && queue.Building->Type == type; });
}

Ptr<PbUpgradQueue> FindQueue(Player& player, int index) {
  return FindIf(player.Info.BuildingQueue, [&](const PbUpgradQueue& held) { return held.QIndex == index; });
}

PbUpgradQueue& QueueAt(Player& player, int index) {
  const auto queue = FindQueue(player, index);
  Require(static_cast<bool>(queue), "There is no such queue.", ErrorCode::ErrNotHaveQueue);
  return *queue;
}

void LevelUp(Player& player, EBuildingType type, int pos, bool immediate) {
  const DRBuildingupgradetable& level = NextLevel(player, type);
  PbBuilding& building = BuildingOf(player, type);
  // The level is read back from the row's id: 307 % 100 is 7.
  building.Level = level.Id % kLevelIdsPerType;
  AddExp(player, level.MainlordExp);
  player.Push(NsBuildingUpgrade({.IsSucc = 1,
                                 .Type = type,
                                 .CurrLevel = building.Level,
                                 .LastTimeStamp = player.Now(),
                                 .Pos = pos,
                                 .Immediate = immediate}));
}

void Complete(Player& player, PbUpgradQueue& queue, bool immediate) {
  // Copied out first, because the next line empties the queue that holds it. The queue is emptied
  // before PushQueues, so that the client sees it free.
  const EBuildingType type = queue.Building->Type;
  queue.Building = {};
  LevelUp(player, type, -1, immediate);
  PushQueues(player);
}

void Upgrade(Player& player, const NcBuildingUpgrade& request) {
  // Every check comes before the charge, so a refused request costs nothing. The rent matters only
  // at the start: an upgrade under way still completes after the rent has run out.
  PbUpgradQueue& queue = QueueAt(player, request.QueueIndex);
  Require(!queue.Building, "The queue is busy.", ErrorCode::ErrNoFreeBuildQueue);
  Require(queue.QIndex == 0 || queue.RentEndTime > player.Now(), "The queue's rent has run out.",
          ErrorCode::ErrNoFreeBuildQueue);
  Require(!QueueOf(player, request.BuildIngType), "The building is already being upgraded.");
  const DRBuildingupgradetable& level = NextLevel(player, request.BuildIngType);
  Charge(player, PriceOf(level));
  queue.Building = PbUpgradingBuilding({.Type = request.BuildIngType,
                                        .BeginTick = player.Now(),
                                        .EndTick = player.Now() + level.NeedTime * kTicksPerSecond,
                                        .TotalTime = level.NeedTime});
  PushQueues(player);
}

void FinishNow(Player& player, const NcImmediatelyUpgrade& request) {
  PbUpgradQueue& queue = QueueAt(player, request.QueueIndex);
  Require(static_cast<bool>(queue.Building), "Nothing is being upgraded there.");
  // Priced by the time still left, so earlier speed-ups make it cheaper.
  Charge(player, EMoneyType::MtDiamond, DiamondsFor(queue.Building->EndTick - player.Now()));
  Complete(player, queue, true);
}

void UpgradeOutright(Player& player, const NCBuildingImmediatelyUpgradeWithOutQueue& request) {
  Require(!QueueOf(player, request.BuildingType), "The building is already being upgraded.");
  const DRBuildingupgradetable& level = NextLevel(player, request.BuildingType);
  // The whole building time is paid for along with the materials, as no queue is used. This works
  // even when all queues are busy.
  ChargeOutright(player, PriceOf(level), level.NeedTime * kTicksPerSecond);
  LevelUp(player, request.BuildingType, request.Pos, true);
}

// Half of the price comes back.
void Cancel(Player& player, const NcBuildingUpgradeCancel& request) {
  const auto queue = QueueOf(player, request.BuildIngType);
  Require(static_cast<bool>(queue), "The building is not being upgraded.");
  queue->Building = {};
  // The queue does not keep what was paid, so the price is worked out anew. The level has not
  // risen yet, so NextLevel gives the same row that Upgrade charged for.
  RefundHalf(player, PriceOf(NextLevel(player, request.BuildIngType)));
  PushQueues(player);
}

// The rent adds the time of the goods' item to what is left of it.
void RentQueue(Player& player, const NcBuyBuildingQueueTime& request) {
  const DRQuickpurchase& goods = Row<DRQuickpurchase>(request.QueueId);
  Require(goods.Type == kQueueGoods && goods.Price > 0, "That does not rent a queue.");
  // The time is found in steps: the goods name an item, the item an attribute row, and its first
  // entry the seconds.
  const auto effects = FindRow<DRAttribute>(Row<DRSlgprop>(goods.ItemId).AttributeId);
  Require(effects && !effects->attributeDefine.empty(), "The goods name no time.");
  Charge(player, EMoneyType::MtDiamond, goods.Price);

  // The queue is added at the first rent and stays in the list afterwards, even when its time is
  // up.
  if (!FindQueue(player, kRentedQueue)) player.Info.AddBuildingQueue().QIndex = kRentedQueue;
  PbUpgradQueue& queue = QueueAt(player, kRentedQueue);
  // With 600 seconds left, 3600 more make 4200 from now. If the rent ran out long ago, the count
  // starts from now and gives 3600.
  queue.RentEndTime =
      std::max(queue.RentEndTime, player.Now()) + int64_t{effects->attributeDefine.front().SubPara} * kTicksPerSecond;
  PushQueues(player);
}

int64_t NextUpgradeEnd(Player& player) {
  int64_t next = Realm::kNever;
  for (const PbUpgradQueue& queue : player.Info.BuildingQueue) {
    // kNever stands for no upgrade found yet, so it is tested for by itself and not compared as a
    // time.
    if (queue.Building && (next == Realm::kNever || queue.Building->EndTick < next)) next = queue.Building->EndTick;
  }
  return next;
}

void CompleteDueUpgrades(Player& player) {
  for (PbUpgradQueue& queue : player.Info.BuildingQueue) {
    // Complete empties a queue but leaves it in the list, so the loop can go on. Several upgrades
    // that are due together are all completed in one call.
    if (queue.Building && queue.Building->EndTick <= player.Now()) Complete(player, queue, false);
  }
}

// Items and the free finish name the queue.
void OnSpeedUp(Player& player, const SpeedUp& speedUp) {
  if (speedUp.Type != ESpeedUpTypeEnum::SuBuilding) return;
  const auto queue = FindQueue(player, speedUp.Target);
  if (!queue || !queue->Building) return;
  // The end may land in the past. The upgrade is then due, and CompleteDueUpgrades finishes it.
  queue->Building.Mutable().EndTick -= speedUp.Ticks;
  PushQueues(player);
  // Set only once the time has been taken off. On the early returns above it stays as it was,
  // which shows the sender that nothing was sped up.
  speedUp.Applied = true;
}

}  // namespace VELMORA_UNITY_ID

void RegisterBuildings(Realm& realm) {
  realm.On(Upgrade);
  realm.On(FinishNow);
  realm.On(UpgradeOutright);
  realm.On(Cancel);
  realm.On(RentQueue);
  realm.Schedule(NextUpgradeEnd, CompleteDueUpgrades);
  realm.Listen(OnSpeedUp);
}

}  // namespace velmora::sandbox
