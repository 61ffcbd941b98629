/*
 * Builds a merchant's stock and settles what the hero buys from it. Goods come from `RollGoods`
 * during `Setup`, or ready made through `Create`, and each carries a sample entity whose serial id
 * later identifies it in the player's answer. `OnAnswer` finds that good and passes it to `Buy`,
 * which checks the hero, takes the coins, calls `Deliver` and sends the merchant off the board.
 * The two lists live in `param`, and `Goods` joins them for the steps that treat them alike.
 */
#include "dungeon/behaviours/OpenStoreBehavior.h"

#include "dungeon/Rules.h"
#include "dungeon/behaviours/ImmediateBehaviors.h"
#include "dungeon/run/HeroForStep.h"

namespace velmora::pve {

std::optional<PveStoreItemInfo> PveStoreItemInfo::Create(Pve& pve, int priceId) {
  const auto row = TableMgr::GetDataRow<DRPrice>(priceId);
  if (!row) return std::nullopt;
  // The row's price is for a single item, so the count is 1 here; `RollGoods` scales both for
  // larger stacks.
  return Create(pve, row->Item, 1, row->MoneyType, row->Num, row->MoneyId, priceId);
}

std::optional<PveStoreItemInfo> PveStoreItemInfo::Create(Pve& pve, int itemTableId, int itemNum, int currencyType,
                                                         int price, int currencyId, int priceId) {
  const auto sample = EntityHelper::CreateEntity(pve, itemTableId);
  if (!sample) return std::nullopt;
  // The price is stored as given and not multiplied by `itemNum`, so the caller passes the price
  // of the whole stack.
  sample->count = itemNum;
  return PveStoreItemInfo{itemTableId, priceId, currencyType, currencyId, price, false, sample};
}

Ref<OpenStoreBehavior> OpenStoreBehavior::Create(EntityBase& owner, int serialId,
                                                 std::vector<PveStoreItemInfo> itemInfos,
                                                 std::vector<PveStoreItemInfo> itemInfosByCoins) {
  const auto store = MakeBehavior<OpenStoreBehavior>(owner);
  store->param->serialId = serialId;
  store->param->storeItemInfos = std::move(itemInfos);
  store->param->storeItemInfosByCoins = std::move(itemInfosByCoins);
  return store;
}

// The store's type, then for each of the two lists a loot type, a loot id and the number of goods.
bool OpenStoreBehavior::Setup(EntityBase& owner, ParamCells cells) {
  constexpr size_t kCellsPerList = 3;
  int type = 0;
  // One type cell and two groups of three make seven. This check is what keeps both `subspan`
  // calls below in range, and `cells.front()` in `RollGoods` valid.
  if (cells.size() < 1 + 2 * kCellsPerList || !ReadCells(cells, type)) return false;
  param->serialId = owner.serialId;
  // A number that is not CostCoin becomes Common: 2 gives CostCoin, 7 gives Common.
  param->openStoreType = type == EnumValue(OpenStoreType::CostCoin) ? OpenStoreType::CostCoin : OpenStoreType::Common;
  return RollGoods(cells.subspan(1), param->storeItemInfos) &&
         RollGoods(cells.subspan(1 + kCellsPerList), param->storeItemInfosByCoins);
}

bool OpenStoreBehavior::RollGoods(ParamCells cells, std::vector<PveStoreItemInfo>& goods) {
  // A loot list may hold fewer different goods than are wanted.
  constexpr int kMaxRolls = 200;
  int lootType = 0, lootId = 0, wanted = 0;
  // An empty loot type means that this list is not used. That counts as success, so a merchant can
  // have just one list.
  if (cells.front().empty()) return true;
  if (!ReadCells(cells, lootType, lootId, wanted)) return false;
  // The hero's gifts may ask for more goods; without him the store offers what its row says.
  if (const auto hero = HeroForStep(*pve, "the hero's share of a store's goods"))
    wanted += pve->hooks.Sum(&IHanleStoreTraitAddItem::HanleStoreTraitAddItem, *hero);

  // A single roll can yield several offers, so the limit is tested here and again for each offer.
  // With 3 wanted and 2 held, a roll of four usable offers adds one and ignores the rest. After
  // 200 rolls the store makes do with what it has.
  for (int roll = 0; roll < kMaxRolls && CountOf(goods) < wanted; ++roll) {
    for (const LootResult& offer : pve->GetFilterLootList(lootType, lootId, LootGoodsType::PriceId)) {
      const auto price = offer.Num > 0 && CountOf(goods) < wanted ? TableMgr::GetDataRow<DRPrice>(offer.Id) : nullptr;
      // Duplicates are judged by item, not by price row: two rows that sell the same item give one
      // good. The test covers this list alone, so the other list may still offer that item.
      if (!price || std::ranges::count(goods, price->Item, &PveStoreItemInfo::itemTableId) > 0) continue;
      auto good = PveStoreItemInfo::Create(*pve, offer.Id);
      if (!good) continue;
      // Turns the single item into the offered stack. A row price of 30 with 4 offered becomes a
      // count of 4 and a price of 120.
      good->itemEntity->count = offer.Num;
      good->price *= offer.Num;
      goods.push_back(std::move(*good));
    }
  }
  return true;
}

// The pointers lead into the vectors in `param`, so that `Buy` can mark a good as bought. They
// must not be kept past a change to either list.
std::vector<PveStoreItemInfo*> OpenStoreBehavior::Goods() const {
  std::vector<PveStoreItemInfo*> goods;
  for (PveStoreItemInfo& good : param->storeItemInfos) goods.push_back(&good);
  for (PveStoreItemInfo& good : param->storeItemInfosByCoins) goods.push_back(&good);
  return goods;
}

BehaviorState OpenStoreBehavior::OnAnswer(const OpenStoreFinishClientEvent& answer) {
  if (answer.success) {
    for (PveStoreItemInfo* good : Goods()) {
      // An id that matches no sample falls through to Failure below.
      if (good->itemEntity->serialId == answer.itemSerialId) return Buy(*good);
    }
  } else if (std::ranges::all_of(Goods(), &PveStoreItemInfo::isBought)) {
    // The player closed the panel. The merchant stays while something is unsold; with two empty
    // lists `all_of` is true, so a merchant without goods leaves as well.
    pve->Board().SendRemoveEntityInBattle(RemoveEntityType::Talk, param->serialId);
  }
  return BehaviorState::Failure;
}

BehaviorState OpenStoreBehavior::Buy(PveStoreItemInfo& good) {
  const auto hero = AnsweringHero();
  if (!hero) return BehaviorState::Failure;
  const int coins = hero->GetFinalAttribute(AttributeDefine::AncientCoins);
  // The reduced cost is what the hero must hold, what is subtracted, and what counts towards the
  // spending tally.
  const int cost =
      GlobalInterfaceHelper::GetReducingConsumptionCoins(*hero, ConsumeCoinsChannel::Store, good.price, true);
  if (!EntityHelper::IsCanAddScroll(*hero, good.itemTableId)) {
    pve->Notices().PopTip("PveDungeon02");
    return BehaviorState::Failure;
  }
  if (good.isBought) {
    PveLog::Error("已经买过了");
    // Running, unlike Failure, passes `ListensAfter`, so the store goes on taking answers. No
    // coins are taken for the repeat.
    return BehaviorState::Running;
  }
  if (coins < cost) {
    pve->Notices().PopTip("UIPvePopupTips2");
    return BehaviorState::Failure;
  }

  if (param->openStoreType == OpenStoreType::CostCoin) {
    int& spent = Data().globalDictionary[PveDefine::NpcStoreAncientCoins];
    // The limit is tested before the cost is added, so the tally can end above it. With a limit of
    // 100, a tally of 90 and a cost of 30 give 120, and later purchases add nothing.
    if (spent < PveDefine::NpcStoreAncientCoinsMax) spent += cost;
  }
  hero->SendChange(AttributeDefine::AncientCoins, AttributeChangeType::SubtractByValue, cost, {}, true);
  good.isBought = true;
  Deliver(*hero, good);
  // Must follow `Deliver`, which looks the merchant up to learn where the item comes from.
  pve->Board().SendRemoveEntityInBattle(RemoveEntityType::Talk, param->serialId);
  return BehaviorState::Success;
}

// Hands over the table id and count, never the sample itself. If the merchant can't be found, the
// position stays empty and delivery goes on. The screens are told in each case, even for a type
// that fits neither bag.
void OpenStoreBehavior::Deliver(HeroEntity& hero, const PveStoreItemInfo& good) {
  const auto merchant = pve->GetEntity(param->serialId);
  const OptionalPosition from = merchant ? merchant->entityPosition : OptionalPosition();
  const EntityType type = good.itemEntity->GetEntityType();
  const int count = good.itemEntity->count;
  if (EntityHelper::GoesIntoItemBag(type)) {
    GlobalInterfaceHelper::AddItemToItemBag(hero, good.itemTableId, count);
  } else if (EntityHelper::GoesIntoScrollBag(type)) {
    GlobalInterfaceHelper::AddItemToScrollBag(hero, good.itemTableId, DistributeItemType::None, count, from);
  }
  DistributeItemBehavior::ClientDistributeItem(*pve, DistributeItemType::ItemAddToBag, good.itemTableId, count, from);
}

void OpenStoreBehavior::Restore() {
  // Samples are reached through the goods, so each is restored from here. A good must have one:
  // `PveStoreItemInfo::Create` returns nothing rather than a good without it.
  for (PveStoreItemInfo* good : Goods()) good->itemEntity->Restore();
}

void OpenStoreBehavior::Retire() {
  // Switches off the interfaces of each sample, sold or not.
  for (PveStoreItemInfo* good : Goods()) GlobalInterfaceHelper::ChangeInterfacesOnEquipment(*good->itemEntity, false);
}

}  // namespace velmora::pve
