/*
 * Answers the speed-up dialog's questions without touching its widgets: how long a queue still
 * runs, which items suit it and in what order, and what finishing now costs. TimeOf asks the model
 * in charge of the queue's type and gives nothing when there is no such queue. ItemsFor puts the
 * special offers first, then one suggested item, then the rest by type and rank.
 */
#include "economy/speedup/SpeedUpRules.h"

#include <ranges>

#include "base/Log.h"
#include "base/Numeric.h"
#include "core/framework/CLientCoreModelManager.h"
#include "core/world/model/UserArmyQueue.h"
#include "data/TableMgr.h"
#include "data/rows/DRAttribute.h"
#include "data/rows/DRSlgprop.h"
#include "messages/Item.h"
#include "models/ModelManager.h"
#include "models/city/ProduceSoldierModel.h"
#include "models/city/UserCity.h"
#include "models/city/UserSoldier.h"
#include "models/player/UserBagModel.h"
#include "models/research/CollegeTech.h"

namespace velmora::SpeedUpRules {
namespace {

using Msg::EItemType;
using enum Msg::EItemType;
using enum Msg::ESpeedUpTypeEnum;

EItemType TypeOf(const DRSlgprop& item) { return static_cast<EItemType>(item.Type); }

std::optional<QueueTime> BuildingTime(Msg::EBuildingType building) {
  const auto queue = ModelManager::Get<UserCity>().GetQueue(building);
  // No queue becomes nullopt, which callers tell apart from a queue with 0 seconds left.
  return queue ? std::optional(QueueTime(queue->RemainSecond(), queue->TotalSecond)) : std::nullopt;
}

std::optional<QueueTime> MarchTime(int64_t marchId) {
  const auto army = CLientCoreModelManager::Get<UserArmyQueue>()->GetArmyById(marchId);
  // To the tick: whole seconds here would lose a second of the count the moment the clock moves on.
  return army ? std::optional(QueueTime{army->TimeLeft(), army->TotalTime()}) : std::nullopt;
}

std::optional<QueueTime> CureTime() {
  const auto& cure = ModelManager::Get<UserSoldier>().Cure;
  const int total = cure.TotalSecond();
  // A total below 1 means that nobody is being healed. The remaining time is capped at the total,
  // so the countdown can't begin beyond its own length.
  return total >= 1 ? std::optional(QueueTime(std::min(cure.RemainSecond(), total), total)) : std::nullopt;
}

std::optional<QueueTime> TrainingTime(Msg::ESoldierType type) {
  const auto training = ModelManager::Get<ProduceSoldierModel>().GetProduceSoldier(type);
  // A missing record is logged as an error, while one that just isn't producing is an ordinary
  // case and gives no time silently.
  if (!training) Log::Error("RefreshDownTime produceSoldier == null SoldierType = {0}.", type);
  if (!training || !training->IsProduce()) return std::nullopt;
  return QueueTime(training->RemainSecond(), training->TotalSecond);
}

std::optional<QueueTime> ResearchTime(int techId) {
  auto& college = ModelManager::Get<CollegeTech>();
  const int index = college.FindQueueIdByTech(techId);
  // A negative index says that the technology is in no queue.
  if (index < 0) return std::nullopt;
  const auto queue = college.GetQueue(index);
  return QueueTime(queue->GetRemainedTime(), queue->TotalTime);
}

std::vector<EItemType> ItemTypesFor(Msg::ESpeedUpTypeEnum queue) {
  switch (queue) {
    case SuBuilding: return {ItBuildingTimeSub, ItGeneralTimeReduction, ItFixedDiamondDesTimeBuilding};
    case SuArmyMarch: return {ItMarchTimeSub};
    case SuCureSoldier: return {ItTreatmentTimeSub, ItGeneralTimeReduction};
    case SuProduceSoldier: return {ItTrainTimeSub, ItGeneralTimeReduction};
    case SuTechnology: return {ItStudyTimeSub, ItGeneralTimeReduction};
    case SuLegionMarch: return {ItRalliedMarchTimeSub};
    default: return {};
  }
}

// The first and the last of the item's effects that have a value: the time it takes off, and its rank in the list.
struct Values {
  int Time = 0;
  int Rank = 0;
};

Values ValuesOf(const DRSlgprop& item) {
  Values values;
  const auto effects = TableMgr::FindDataRow<DRAttribute>(item.AttributeId);
  if (!effects) return values;
  for (const auto& effect : effects->attributeDefine) {
    // Zero stands for no value and is skipped. Values of 0, 300 and 5 give a Time of 300 and a
    // Rank of 5, while a single 300 serves as both.
    if (effect.SubPara == 0) continue;
    if (values.Time == 0) values.Time = effect.SubPara;
    values.Rank = effect.SubPara;
  }
  return values;
}

// Items made for this kind of queue go before the general ones, so only they can be the suggestion.
void MoveNearestTo(Items& list, Items& candidates, int seconds) {
  auto specific = candidates | std::views::filter([](const auto& item) {
                    return TypeOf(*item) != ItGeneralTimeReduction && TypeOf(*item) != ItFixedDiamondDesTimeBuilding;
                  });
  // The pair settles ties by the shorter time: with 600 seconds left, items of 300 and 900 are
  // both 300 away, and the one of 300 is suggested.
  const auto nearest = std::ranges::min_element(specific, {}, [seconds](const auto& item) {
    const int64_t time = ValuesOf(*item).Time;
    return std::pair(std::abs(time - seconds), time);
  });
  if (nearest == specific.end()) return;
  // Copied to the list before the erase, which invalidates the iterator. base() turns the filtered
  // view's iterator into one of `candidates`.
  list.push_back(*nearest);
  candidates.erase(nearest.base());
}

void AddFirstOf(Items& list, EItemType type) {
  const Items owned = ModelManager::Get<UserBagModel>().GetItemByType({type});
  // One row is enough for such an offer, and without an item of the type it is left out.
  if (!owned.empty()) list.push_back(owned.front());
}

}  // namespace

bool IsMarch(Msg::ESpeedUpTypeEnum queue) { return queue == SuArmyMarch || queue == SuLegionMarch; }

std::optional<QueueTime> TimeOf(const SpeedUpParameters& queue) {
  switch (queue.SpeedType) {
    // A building queue opened without its building can't be looked up and so has no time.
    case SuBuilding: return queue.Building ? BuildingTime(queue.Building->BuildingType) : std::nullopt;
    case SuArmyMarch:
    case SuLegionMarch: return MarchTime(queue.MarchId);
    case SuCureSoldier: return CureTime();
    // For training and research MarchId carries no march but the soldier type or the technology.
    case SuProduceSoldier: return TrainingTime(static_cast<Msg::ESoldierType>(queue.MarchId));
    case SuTechnology: return ResearchTime(static_cast<int>(queue.MarchId));
    default: return std::nullopt;
  }
}

Items ItemsFor(Msg::ESpeedUpTypeEnum queue, int remainingSeconds) {
  Items list;
  if (!IsMarch(queue)) AddFirstOf(list, ItImmediateCompletion);
  // Marches get neither offer, and healing and training get no free finish.
  if (!IsMarch(queue) && queue != SuCureSoldier && queue != SuProduceSoldier) AddFirstOf(list, ItFreeTime);
  Items rest = ModelManager::Get<UserBagModel>().GetItemByType(ItemTypesFor(queue));
  // The suggested item is taken out of `rest`, so it doesn't appear twice.
  MoveNearestTo(list, rest, remainingSeconds);
  // Sorted by type first and by rank within it. Equal items stay in the order in which the bag
  // gave them.
  std::ranges::stable_sort(rest, {}, [](const auto& item) { return std::pair(item->Type, ValuesOf(*item).Rank); });
  list.insert(list.end(), rest.begin(), rest.end());
  return list;
}

bool IsItemUseOverNeedValue(const DRSlgprop& item, int remainingSeconds) {
  // A march item takes off a share of the way, not a time.
  if (TypeOf(item) == ItMarchTimeSub || TypeOf(item) == ItRalliedMarchTimeSub) return false;
  // An item of 300 seconds is no waste with exactly 300 left, but it is with 299.
  return remainingSeconds < ValuesOf(item).Time;
}

// Started minutes count in full: 61 seconds at 2 a minute are 2 minutes and cost 4.
int PriceOf(int seconds, int pricePerMinute) { return CeilToInt(static_cast<float>(seconds) / 60) * pricePerMinute; }

FinishNow FinishNowOf(int remainingSeconds, int freeSeconds, int pricePerMinute) {
  // The limit itself is free: with 300 free seconds, 300 left cost nothing and 301 cost one
  // minute.
  if (remainingSeconds <= freeSeconds) return {.Free = true};
  return {.Price = PriceOf(remainingSeconds - freeSeconds, pricePerMinute)};
}

}  // namespace velmora::SpeedUpRules
