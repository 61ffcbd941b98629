// The activities that purchases feed: the gift packs, the voyage token, the treasure hoard and the daily bounty, which
// count the diamonds bought, and the boost, whose steps are climbed with them.
#include "data/TableConst.h"
#include "data/activity/ActivityUtil.h"
#include "data/rows/DRActivitycenter.h"
#include "data/rows/DRCumulativerecharge.h"
#include "data/rows/DRDailyrecharge.h"
#include "data/rows/DRRechargegift.h"
#include "data/rows/DRRechargetable.h"
#include "messages/Activity.h"
#include "messages/Recharge.h"
#include "sandbox/Events.h"
#include "sandbox/features/Activities.h"

namespace velmora::sandbox {
// Turns purchases into progress and claims into rewards, all kept as numbered slots and bits in
// the player's ActivityProgress. BeginRecharge fills an activity's slots: the counters, the
// bounty's day, the boost's first step and the offered packs. OnRecharged then adds each bought
// product's diamonds to those slots and hands out a matching pack, while the request handlers
// check the slots and bits before they grant anything. Code that changes a slot in answer to a
// purchase or request passes its index to Sync, so a new write needs the same. The handlers use
// at() on the slots, so an activity must have its record first.
inline namespace VELMORA_UNITY_ID {

using Kind = EActivityType;

Kind KindOf(int activityId) { return Kind{ActivityUtil::GetActivityType(activityId)}; }

std::vector<int>& DataOf(Player& player, int activityId) {
  return player.State<ActivityProgress>().Data.at(activityId);
}

// The activity runs, and has a record.
void RequireRunning(Player& player, int activityId) {
  ProgressOf(player);
  Require(player.State<ActivityProgress>().Data.contains(activityId), "That activity does not run.");
}

int64_t SecondsSinceCreation(Player& player) { return (player.Now() - player.Info.CreateTick) / kTicksPerSecond; }

// Bits are packed 32 to a word, so bit 37 is bit 5 of word 1. A word that does not exist yet holds
// no set bit, so there is nothing to clear and the list is not grown.
void ClearBit(Player& player, int activityId, int bit) {
  auto& words = player.State<ActivityProgress>().Bits[activityId];
  if (CountOf(words) <= bit / 32) return;
  words[bit / 32] &= ~static_cast<int32_t>(1u << bit % 32);
}

// The bit that says whether the gift has been seen.
int NewFlagOf(const DRRechargegift& gift) {
  // The purchases of a limited pack take the bits from its offset on, and this flag is the bit
  // right after them: with offset 10 and limit 3, purchases use 10 to 12 and the flag is 13.
  // TakeGift must keep to the same layout.
  return ActivityChargeGift::GetOffset(gift.Id) +
         (gift.TriesLimit == ActivityChargeGift::kUnlimited ? 1 : gift.TriesLimit);
}

// The day of the bounty runs through the days that its tiers name, from the account's first day.
int BountyDay(Player& player, int groupId) {
  // Starting from 1 keeps the remainder below from dividing by zero when the group has no tiers.
  int days = 1;
  for (const DRCumulativerecharge& tier : Rows<DRCumulativerecharge>()) {
    if (tier.Group == groupId) days = std::max(days, tier.Daily);
  }
  // Days are full 24-hour spans since the account was created, not calendar days. With tiers up to
  // day 7, an account eight and a half days old gives 8 % 7 + 1, which is day 2 of the second
  // round.
  return static_cast<int>(SecondsSinceCreation(player) / (kTicksPerDay / kTicksPerSecond) % days) + 1;
}

Ptr<const DRDailyrecharge> FirstGear(int groupId) {
  Ptr<const DRDailyrecharge> first;
  for (const DRDailyrecharge& gear : Rows<DRDailyrecharge>()) {
    if (gear.Group == groupId && (!first || gear.GearNum < first->GearNum)) first = &gear;
  }
  return first;
}

// Steps are joined by consecutive GearNum within a group, so a gap in the numbers ends the climb
// just as the last step does, with null.
Ptr<const DRDailyrecharge> NextGear(const DRDailyrecharge& gear) {
  for (const DRDailyrecharge& next : Rows<DRDailyrecharge>()) {
    if (next.Group == gear.Group && next.GearNum == gear.GearNum + 1) return &next;
  }
  return nullptr;
}

// A purchase made while no activity of this kind is found simply does not count towards it.
void AddToSlot(Player& player, Kind kind, int slot, int amount) {
  const auto activity = FindActivity(kind);
  if (!activity) return;
  const int id = IdOf(*activity);
  DataOf(player, id).at(slot) += amount;
  Sync(player, id, {slot}, {});
}

// Takes one of the gift's purchases and grants it. The diamonds of a bought product come with the product.
NsGetRechargeGift TakeGift(Player& player, int activityId, const DRRechargegift& gift) {
  const ActivityProgress& progress = ProgressOf(player);
  const int left = ActivityChargeGift::TriesLimit(progress, activityId, gift.Id);
  Require(left != 0, "No purchase of that pack is left.");
  if (left != ActivityChargeGift::kUnlimited) {
    // The bits fill upwards as the tries run down: with a limit of 3, the first purchase has 3
    // left and sets offset + 0, the last has 1 left and sets offset + 2. An unlimited pack records
    // nothing.
    SetBit(player, activityId, ActivityChargeGift::GetOffset(gift.Id) + gift.TriesLimit - left);
  }
  // The diamonds are only reported here, not credited; a caller that owes them must add them
  // itself, as BuyGiftForDiamonds does.
  NsGetRechargeGift granted({.DiamondCount = gift.DiamondCount});
  for (const PbLootResult& loot : GrantLoot(player, gift.RewardType, gift.RewardID)) {
    granted.Id.push_back(loot.Id);
    granted.Num.push_back(loot.Num);
  }
  return granted;
}

void OnRecharged(Player& player, const Recharged& purchase) {
  const DRRechargetable& product = purchase.Product;
  ProgressOf(player);
  AddToSlot(player, Kind::CumulativeRecharge, 0, product.ItemNum);
  AddToSlot(player, Kind::DailyRecharge, 0, product.ItemNum);
  // The boost counts in slot 1 because its slot 0 holds the id of the current step.
  AddToSlot(player, Kind::RechargeBoost, 1, product.ItemNum);
  if (product.RechargeID == GetIntConst(TableConst::VoyageTokenCharge)) {
    if (const auto voyage = FindActivity(Kind::Velmora)) SetBit(player, IdOf(*voyage), 0);
  }
  const auto gifts = Rows<DRRechargegift>();
  // Both kinds of pack share one table, so the type is matched along with the product.
  const auto gift = FindIf(gifts, [&](const DRRechargegift& row) {
    return row.GiftType == EnumValue(Kind::ChargeGiftPack) && row.RechargeID == product.RechargeID;
  });
  const auto packs = FindActivity(Kind::ChargeGiftPack);
  if (!gift || !packs) return;
  // A pack that has none left is not offered; the money still buys the product's own diamonds.
  if (ActivityChargeGift::TriesLimit(ProgressOf(player), IdOf(*packs), gift->Id) == 0) return;
  player.Push(TakeGift(player, IdOf(*packs), *gift));
}

NsGetRechargeGift BuyGiftForDiamonds(Player& player, const NcGetRechargeGiftByDiamond& request) {
  RequireKind(request.ActivityId, Kind::DiamondGiftPack);
  RequireRunning(player, request.ActivityId);
  const DRRechargegift& gift = Row<DRRechargegift>(request.Id);
  Require(gift.GiftType == EnumValue(Kind::DiamondGiftPack), "That pack is not sold for diamonds.");
  const ActivityProgress& progress = ProgressOf(player);
  // TakeGift makes the same check, but only after the price has been charged, so a used-up pack is
  // refused here first.
  Require(ActivityChargeGift::TriesLimit(progress, request.ActivityId, gift.Id) != 0, "No purchase is left.");
  Charge(player, EMoneyType::MtDiamond, gift.DiamondPrice);
  NsGetRechargeGift granted = TakeGift(player, request.ActivityId, gift);
  // A pack priced at 100 that holds 30 diamonds costs the player 70 on balance.
  AddMoney(player, EMoneyType::MtDiamond, gift.DiamondCount);
  return granted;
}

void SeeGifts(Player& player, const NcSetOldGiftPack& request) {
  const Kind kind = KindOf(request.ActivityId);
  Require(kind == Kind::ChargeGiftPack || kind == Kind::DiamondGiftPack, "That is not a gift pack activity.");
  // Packs of an activity that has ended have nothing left to mark.
  if (!ProgressOf(player).Data.contains(request.ActivityId)) return;
  std::vector<int> words;
  for (const DRRechargegift& gift : Rows<DRRechargegift>()) {
    if (gift.GiftType != EnumValue(kind)) continue;
    const int flag = NewFlagOf(gift);
    ClearBit(player, request.ActivityId, flag);
    // Several flags can share a word, such as 13 and 20 in word 0, and each word is listed for the
    // client only once.
    if (!Contains(words, flag / 32)) words.push_back(flag / 32);
  }
  if (!words.empty()) Sync(player, request.ActivityId, {}, words);
}

void ClaimTier(Player& player, const NcGetActivityCumulativeRecharge& request) {
  const int id = request.ActivityId;
  const Kind kind = KindOf(id);
  Require(kind == Kind::CumulativeRecharge || kind == Kind::DailyRecharge, "That is not a recharge activity.");
  RequireRunning(player, id);
  // A tier must belong to the activity's current group and is reached at exactly its GearDiamond.
  // The bounty also asks that the tier be of the current day. Claiming takes nothing off the
  // count, so one total can open several tiers.
  ClaimTask<DRCumulativerecharge>(
      player, id, kind, request.Id, {"Too few diamonds have been bought.", "That tier has been claimed."},
      [id, kind](const ActivityProgress& progress, const DRCumulativerecharge& tier) {
        return tier.Group == progress.GetGroupId(id) &&
               (kind != Kind::DailyRecharge || tier.Daily == ActivityCumulativeRecharge::GetDay(progress, id)) &&
               ActivityCumulativeRecharge::CumulativeRechargeCount(progress, id) >= tier.GearDiamond;
      },
      [&player](const DRCumulativerecharge& tier) {
        for (const auto& reward : tier.item) {
          // Reward entries with no amount are skipped.
          if (reward.Num > 0) {
            Grant(player, PbLootResult({.Id = reward.GearReward, .Type = reward.RewardType, .Num = reward.Num}));
          }
        }
      });
}

// The reward of the step climbed and the next step.
void ClaimGear(Player& player, const NcGetActivityRechargeBoost& request) {
  const int id = request.ActivityId;
  RequireKind(id, Kind::RechargeBoost);
  RequireRunning(player, id);
  const DRDailyrecharge& gear = Row<DRDailyrecharge>(request.Id);
  ClaimTask<DRDailyrecharge>(
      player, id, Kind::RechargeBoost, gear.Id, {"That step has not been climbed.", "That step has been claimed."},
      [id](const ActivityProgress& progress, const DRDailyrecharge& step) {
        return ActivityRechargeBoost::CheckFinish(progress, id, step.Id);
      },
      [&player](const DRDailyrecharge& step) { GrantLoot(player, step.RewardType, step.GearReward); });
  // On the last step there is no next one, and the slots stay as they are; ClaimGrandChest relies
  // on slot 0 still naming that step.
  if (const auto next = NextGear(gear)) {
    auto& data = DataOf(player, id);
    data.at(0) = next->Id;
    // Only the step's own price is taken off, so the surplus counts towards the next: 130 diamonds
    // on a step of 100 leave 30.
    data.at(1) -= gear.GearDiamond;
    Sync(player, id, {0, 1}, {});
  }
}

NsGetActivityRechargeBoostSuper ClaimGrandChest(Player& player, const NcGetActivityRechargeBoostSuper& request) {
  RequireKind(request.ActivityId, Kind::RechargeBoost);
  RequireRunning(player, request.ActivityId);
  const ActivityProgress& progress = ProgressOf(player);
  const int id = request.ActivityId;
  // The step is read from the player's own progress, not from the request. Only a step whose row
  // has a grand reward can open the chest.
  const DRDailyrecharge& gear = Row<DRDailyrecharge>(progress.GetActivityData(id, 0));
  Require(gear.SupperGearReward > 0 && ActivityRechargeBoost::CheckFinish(progress, id, gear.Id),
          "The last step has not been climbed.");
  Require(!ActivityRechargeBoost::CheckSpuerReward(progress, id), "The grand chest has been opened.");
  NsGetActivityRechargeBoostSuper answer({.Results = GrantLoot(player, gear.SupperRewardType, gear.SupperGearReward)});
  // Slot 2 marks the chest as opened.
  DataOf(player, id).at(2) = 1;
  Sync(player, id, {2}, {});
  return answer;
}

}  // namespace VELMORA_UNITY_ID

void BeginRecharge(Player& player, ActivityProgress& progress, int activityId) {
  const int groupId = progress.GetGroupId(activityId);
  switch (KindOf(activityId)) {
    case Kind::CumulativeRecharge: {
      ActivityCumulativeRecharge::OnBegin(progress, activityId, groupId);
      int& day = progress.Data.at(activityId).at(1);
      // A fresh record may hold day 0, which is raised to 1; a later day is kept.
      day = std::max(day, 1);
      return;
    }
    case Kind::DailyRecharge: {
      ActivityCumulativeRecharge::OnBegin(progress, activityId, groupId);
      auto& data = progress.Data.at(activityId);
      const int today = BountyDay(player, groupId);
      // Within the same day the count and the claims stay untouched, so beginning the activity
      // again loses nothing.
      if (data.at(1) == today) return;
      // A new day starts the count again, and the day's tiers may be claimed anew.
      data.at(1) = today;
      data.at(0) = 0;
      for (const DRCumulativerecharge& tier : Rows<DRCumulativerecharge>()) {
        // The claim bits are numbered by tier id. Only today's tiers are cleared, since the days
        // come round again and bits left from the last round would block them.
        if (tier.Group == groupId && tier.Daily == today) ClearBit(player, activityId, tier.Id);
      }
      return;
    }
    case Kind::RechargeBoost: {
      ActivityRechargeBoost::OnBegin(progress, activityId, groupId);
      int& current = progress.Data.at(activityId).at(0);
      // Slot 0 is filled only while it is 0, so a climb under way is not sent back to the first
      // step.
      if (const auto first = FirstGear(groupId); first && current == 0) current = first->Id;
      return;
    }
    case Kind::ChargeGiftPack:
    case Kind::DiamondGiftPack: {
      ActivityChargeGift::OnBegin(progress, activityId, groupId);
      auto& data = progress.Data.at(activityId);
      // Each pack is offered, and new, from the first look at the activity.
      for (const DRRechargegift& gift : Rows<DRRechargegift>()) {
        // A pack's slot is its id less one, and a value of 1 or more means it was offered before.
        // Skipping it keeps the flag that SeeGifts cleared from being raised again.
        if (gift.GiftType != ActivityUtil::GetActivityType(activityId) || data.at(gift.Id - 1) >= 1) continue;
        // The slot keeps the account's age in seconds at the offer. It is at least 1, because 0
        // would read as not yet offered.
        data.at(gift.Id - 1) = static_cast<int>(std::max<int64_t>(1, SecondsSinceCreation(player)));
        const int flag = NewFlagOf(gift);
        auto& words = progress.Bits[activityId];
        // Unlike ClearBit, setting a flag must grow the list first: flag 37 needs two words.
        if (CountOf(words) <= flag / 32) words.resize(flag / 32 + 1);
        words[flag / 32] |= static_cast<int32_t>(1u << flag % 32);
      }
      return;
    }
    default: return;
  }
}

void RegisterRechargeActivities(Realm& realm) {
  // OnRecharged listens for an event and so pushes its pack to the client, while the others answer
  // requests.
  realm.Listen(OnRecharged);
  realm.On(BuyGiftForDiamonds);
  realm.On(SeeGifts);
  realm.On(ClaimTier);
  realm.On(ClaimGear);
  realm.On(ClaimGrandChest);
}

}  // namespace velmora::sandbox
