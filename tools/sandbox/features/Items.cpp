// Using items, and buying them or a shortfall for diamonds.
#include <cmath>

#include "data/TableConst.h"
#include "data/rows/DRUnionshop.h"
#include "messages/Defense.h"
#include "messages/LeagueServices.h"
#include "sandbox/Feature.h"
#include "sandbox/features/sea/Rallies.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

using enum EItemType;

// The amount of an item's first effect.
int AmountOf(const DRSlgprop& item) {
  const auto effects = FindRow<DRAttribute>(item.AttributeId);
  // An item without an effect row, or with an empty one, counts as 0 and does not fail.
  return effects && !effects->attributeDefine.empty() ? effects->attributeDefine.front().SubPara : 0;
}

// An empty result means that the item is not money, and UseFromBag then goes on to the other
// kinds.
std::optional<EMoneyType> MoneyIn(EItemType type) {
  switch (type) {
    case ItGetFish: return EMoneyType::MtFish;
    case ItGetWood: return EMoneyType::MtWood;
    case ItGetStone: return EMoneyType::MtStone;
    case ItGetIron: return EMoneyType::MtIron;
    case ItGetGold: return EMoneyType::MtGold;
    case ItGetDiamond: return EMoneyType::MtDiamond;
    default: return std::nullopt;
  }
}

// This leans on the order of EItemType: whatever stands between these two values is a buff, so a
// type inserted there becomes one too.
bool IsBuff(EItemType type) { return type >= ItArmyAttackItem && type <= ItResourceProductionItem; }

// The queues belong to other features. The event carries the speed-up to them, and `applied` is
// how a listener reports that it found the queue.
void UseOnQueue(Player& player, const DRSlgprop& item, const NcUseItem& request) {
  const auto type = static_cast<EItemType>(item.Type);
  bool applied = false;
  SpeedUp speedUp{request.SpeedType, request.MarchId, 0, applied};
  // March items cut by a percentage, and the others by a length of time.
  if (type == ItMarchTimeSub || type == ItRalliedMarchTimeSub) {
    speedUp.Percent = AmountOf(item);
  } else if (type == ItFreeTime) {
    // The length of a free finish comes from the admiral's level and not from the item.
    speedUp.Ticks = Row<DRMainlord>(player.Info.Level).FreeAcceleration * kTicksPerSecond;
  } else {
    // Widened before multiplying, so that the whole product is reckoned in 64 bits. Five items of
    // 3600 seconds give 18000 seconds, in ticks.
    speedUp.Ticks = int64_t{AmountOf(item)} * request.Num * kTicksPerSecond;
  }
  player.GetRealm().Raise(player, speedUp);
  // This stands before the item is taken, so a speed-up that met no queue costs nothing.
  Require(applied, "No such queue is running.");
  // The free finish is a right, which only looks like an item.
  if (type == ItFreeTime) return;
  AddItem(player, item.Id, -request.Num);
  AddStatistic(player, EStatisticsattr::PA_Time1, request.Num);
}

// The new end is counted from now and not added to the old one. With two hours of shield left, an
// item of 28800 seconds gives eight hours, not ten. A birth shield gives way to it.
void RaiseShield(Player& player, const DRSlgprop& item) {
  PbUserInfo& info = player.Info;
  info.InBirthShield = false;
  info.InWarShield = true;
  info.ShieldValidity = player.Now() + AmountOf(item) * kTicksPerSecond;
  player.Push(NsShieldUpdate({.InWarShield = true, .ShieldValidity = info.ShieldValidity, .ItemId = item.Id}));
}

// One buff of a type runs at a time. A second one replaces the first and starts its full time
// afresh, and no NsDisableItemBuff is sent for the one replaced.
void StartBuff(Player& player, const DRSlgprop& item) {
  const PbItemBuff buff({.ItemId = item.Id,
                         .ItemType = static_cast<EItemType>(item.Type),
                         .EffectiveDuration = AmountOf(item),
                         .ActivationTime = player.Now()});
  std::erase_if(player.Info.ItemBuffs, [&](const PbItemBuff& old) { return old.ItemType == buff.ItemType; });
  player.Info.ItemBuffs.push_back(buff);
  player.Push(NsEnableItemBuff({.ItemBuff = buff}));
}

// The activation is in ticks but the duration in seconds, hence the conversion.
int64_t EndOf(const PbItemBuff& buff) { return buff.ActivationTime + buff.EffectiveDuration * kTicksPerSecond; }

// Tells the schedule when EndFirstBuff is next due, and kNever when no buff runs.
int64_t NextBuffEnd(Player& player) {
  int64_t next = Realm::kNever;
  for (const PbItemBuff& buff : player.Info.ItemBuffs) {
    // kNever is tested for by itself, so that its value need not be greater than every real time.
    if (next == Realm::kNever || EndOf(buff) < next) next = EndOf(buff);
  }
  return next;
}

// Needs at least one running buff, since the result of the search is used unchecked. Both this and
// NextBuffEnd go by EndOf, so the buff that fell due is the one that ends. Of two that end
// together, one is left for the next call.
void EndFirstBuff(Player& player) {
  const auto buff = std::ranges::min_element(player.Info.ItemBuffs, {}, EndOf);
  // The message is made before the erasure, which invalidates `buff`.
  player.Push(NsDisableItemBuff({.ItemId = buff->ItemId, .ItemType = buff->ItemType}));
  player.Info.ItemBuffs.erase(buff);
}

// Each box draws its own loot, but the client gets all of it in one message.
void OpenBoxes(Player& player, const DRSlgprop& box, int count) {
  NsOpenRandomBox opened;
  for (int index = 0; index < count; ++index) {
    const auto loot = GrantLoot(player, static_cast<LootType>(box.RandomType), box.RandomId);
    opened.Results.insert(opened.Results.end(), loot.begin(), loot.end());
  }
  player.Push(opened);
}

void UseFromBag(Player& player, const DRSlgprop& item, int count) {
  const auto type = static_cast<EItemType>(item.Type);
  // Three items of 1000 wood add 3000 at once.
  const int amount = AmountOf(item) * count;
  if (const auto money = MoneyIn(type)) {
    AddMoney(player, *money, amount);
  } else if (type == ItGetExperience) {
    AddExp(player, amount);
  } else if (type == ItGetEactionPower) {
    AddActionPower(player, amount);
  } else if (type == ItGetProtect) {
    RaiseShield(player, item);
  } else if (type == ItRandomBox) {
    OpenBoxes(player, item, count);
  } else {
    Require(IsBuff(type), "This item cannot be used by itself.");
    StartBuff(player, item);
  }
  // Taken last, so that an item refused above stays in the bag.
  AddItem(player, item.Id, -count);
}

void UseItem(Player& player, const NcUseItem& request) {
  const DRSlgprop& item = Row<DRSlgprop>(request.TableId);
  // The count must be positive, because it is negated to take the items away: a negative one would
  // add them.
  Require(request.Num > 0 && ItemCount(player, item.Id) >= request.Num, "The bag holds too few.",
          ErrorCode::ErrNotEnoughItem);
  // Settled before the speed-up type is looked at. One item goes, whatever number the request
  // names.
  if (static_cast<EItemType>(item.Type) == ItGetRallied) {
    RecallRally(player, request.MarchId);
    return AddItem(player, item.Id, -1);
  }
  request.SpeedType == ESpeedUpTypeEnum::SuNone ? UseFromBag(player, item, request.Num)
                                                : UseOnQueue(player, item, request);
}

NsQuickBuyItem BuyItem(Player& player, const NcQuickBuyItem& request) {
  const DRQuickpurchase& goods = Row<DRQuickpurchase>(request.QuickItemId);
  // A price of 0 or less marks goods that this shop does not sell.
  Require(goods.Price > 0, "That is not for sale.");
  Charge(player, EMoneyType::MtDiamond, goods.Price);
  AddItem(player, goods.ItemId, 1);
  return NsQuickBuyItem({.Succ = 1});
}

// As many as the request asks for are bought, each at its price, and used together.
void BuyAndUse(Player& player, const NcQuickBuyAndUseBuff& request) {
  // Looked up first, so that a missing row stops the request before any diamonds are spent.
  const DRSlgprop& item = Row<DRSlgprop>(Row<DRQuickpurchase>(request.QuickItemId).ItemId);
  Require(request.Num > 0, "Nothing is bought.");
  // The answers of BuyItem are dropped here; the client learns of the purchase by other messages.
  for (int bought = 0; bought < request.Num; ++bought)
    BuyItem(player, NcQuickBuyItem({.QuickItemId = request.QuickItemId}));
  UseFromBag(player, item, request.Num);
}

// `rate` names the quantity that one diamond buys.
void ChargeFor(Player& player, int shortfall, TableConst rate) {
  // A full bar gives a shortfall of 0 or less, which ends here. Otherwise a negative one would
  // make a negative price.
  Require(shortfall > 0, "Nothing is missing.");
  // Part of a diamond costs a whole one: at 1000 for a diamond, a shortfall of 1001 costs 2. The
  // cast keeps the division from dropping the fraction.
  Charge(player, EMoneyType::MtDiamond, ToLong(std::ceil(static_cast<float>(shortfall) / GetFloatConst(rate))));
}

TableConst RateOf(EMoneyType resource) {
  switch (resource) {
    case EMoneyType::MtFish: return TableConst::ResourceConversionFish;
    case EMoneyType::MtWood: return TableConst::ResourceConversionWood;
    case EMoneyType::MtStone: return TableConst::ResourceConversionStone;
    case EMoneyType::MtIron: return TableConst::ResourceConversionIron;
    // Gold alone passes this check and takes the return below the switch; diamonds and the rest
    // are refused.
    default: Require(resource == EMoneyType::MtGold, "Diamonds do not buy that.");
  }
  return TableConst::ResourceConversionGold;
}

NsQuickBuyFull BuyResource(Player& player, const NcQuickBuyResource& request) {
  // RateOf runs before ChargeFor does, so a resource that is not sold is refused with nothing
  // charged.
  ChargeFor(player, request.Num, RateOf(request.ResourceType));
  AddMoney(player, request.ResourceType, request.Num);
  return NsQuickBuyFull({.Succ = 1});
}

NsQuickBuyFull BuyExp(Player& player, const NcQuickBuyExp&) {
  // What the level's bar still lacks: with 900 of 1200, 300 are bought.
  const int shortfall = Row<DRMainlord>(player.Info.Level).Exp - player.Info.Exp;
  ChargeFor(player, shortfall, TableConst::ResourceConversionExp);
  AddExp(player, shortfall);
  return NsQuickBuyFull({.Succ = 1});
}

NsQuickBuyFull BuyActionPower(Player& player, const NcQuickBuyPowerAction&) {
  // Power at or above the level's figure leaves nothing to buy, and ChargeFor refuses.
  const int shortfall = Row<DRMainlord>(player.Info.Level).Activ - player.Info.ActionPower;
  ChargeFor(player, shortfall, TableConst::ResourceConversionAction);
  AddActionPower(player, shortfall);
  return NsQuickBuyFull({.Succ = 1});
}

// The diamond shop: answered by the change of the bag.
void BuyFromShop(Player& player, const NcQuickBuySlgProp& request) {
  const DRQuickpurchase& goods = Row<DRQuickpurchase>(request.TableId);
  Require(goods.Price > 0 && request.Num > 0, "That is not for sale.");
  // Widened first: 5000000 items at 500 come to 2500000000, which an int cannot hold.
  Charge(player, EMoneyType::MtDiamond, int64_t{goods.Price} * request.Num);
  AddItem(player, goods.ItemId, request.Num);
}

// The alliance shop, for members only.
void BuyFromLeagueShop(Player& player, const NcLeagueShopBuy& request) {
  const DRUnionshop& goods = Row<DRUnionshop>(request.GoodsId);
  Require(player.Info.LeagueId != 0, "Only members buy here.", ErrorCode::ErrNotInLeague);
  Require(request.Num > 0, "Nothing to buy.");
  // The currency comes from the goods' own row, unlike in the diamond shop.
  Charge(player, static_cast<EMoneyType>(goods.MoneyType), int64_t{goods.MoneyNum} * request.Num);
  AddItem(player, goods.ItemId, request.Num);
}

// The bag has shown these, so they are no longer new. Nothing is answered.
void CloseNewTags(Player& player, const NcCloseSlgPropNewTag& request) {
  // Ids that the bag does not hold are passed over.
  for (PbSlgprop& item : player.Info.SlgProps) {
    if (std::ranges::find(request.Ids, item.Id) != request.Ids.end()) item.New = false;
  }
}

}  // namespace VELMORA_UNITY_ID

void RegisterItems(Realm& realm) {
  realm.On(UseItem);
  realm.On(CloseNewTags);
  realm.On(BuyFromShop);
  realm.On(BuyFromLeagueShop);
  realm.On(BuyItem);
  realm.On(BuyAndUse);
  realm.On(BuyResource);
  realm.On(BuyExp);
  realm.On(BuyActionPower);
  // The first function gives the time and the second does the work; they must agree on which buff
  // is first.
  realm.Schedule(NextBuffEnd, EndFirstBuff);
}

}  // namespace velmora::sandbox
