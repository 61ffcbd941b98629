/*
 * Plays a dungeon run by sending seeded choices as player inputs. Play repeats Act until the run
 * ends or reaches a row, and Act settles the run, lets Choose send the next input and settles
 * again. Questions from panels do not pass through Choose: the handlers subscribed in
 * InitBattleEvent answer them when their events are delivered. Handlers and choices share one
 * random stream, so an added or removed draw changes everything the bot does afterwards.
 */
#include "dungeon/support/Bot.h"

#include "dungeon/Rules.h"
#include "dungeon/behaviours/OpenStoreBehavior.h"
#include "dungeon/behaviours/PanelBehaviors.h"
#include "dungeon/behaviours/WaitingBehaviors.h"
#include "dungeon/support/DungeonTables.h"

namespace velmora::pve {
inline namespace VELMORA_UNITY_ID {

constexpr int kWayHomeId = 1060037;
constexpr int kLadderId = 1060042;
constexpr int kRuneSubtype = 2;

int Stars(const ItemBase& item) { return TableMgr::GetDataRow<DRAvatarcards>(item.tableId)->Star; }

bool IsRune(const ItemBase& item) {
  return item.GetEntityType() == EntityType::Prop &&
         EntityHelper::GetEntityDefineTable<DRItem>(item.tableId)->Subtype == kRuneSubtype;
}

// The screens make a visitor leave, and end the turn, by adding two rows to its behaviours.
void AddFarewell(BehaviorGroup& group, EntityBase& visitor) {
  for (const int id : {1050001, 1110001}) group.AddBehavior(EntityHelper::CreateBehavior(visitor, id));
}

}  // namespace VELMORA_UNITY_ID

bool Bot::Embark(int dungeonId, int seed, int strength) {
  // The places lie 7 apart in a circle of 24, so the three captains always differ. Seed 20 gives
  // the indices 20, 3 and 10. The first has 1 + 20 % 6 = 3 stars and thus gift 202103, the second
  // 4 stars and gift 200404. The seed must not be negative, or the index could be too.
  const auto captain = [&](int place) { return (seed + 7 * place) % kCaptainCount; };
  const auto gift = [&](int place) { return GiftOf(captain(place), 1 + (seed + place) % 6); };
  const PveInitParam param{
      .instanceZoneId = dungeonId,
      .heroIds = {kFirstCaptainId + captain(0), kFirstCaptainId + captain(1), kFirstCaptainId + captain(2)},
      .blood = 300 * strength,
      .attack = 20 * strength,
      .intelligence = 20 * strength,
      .captainStar = gift(0),
      .firstMateStar = gift(1),
      .secondMateStar = gift(2)};
  if (!Start(param, seed)) return false;
  Hero().AddProfession(EntityHelper::GetEntityDefineTable<DRHerocards>(Hero().tableId)->Profession,
                       EntityProfessionSource::HeroSelf);
  return true;
}

Bot::Outcome Bot::Play(int untilRow) {
  constexpr int kMaxInputsInOneRow = 3000;
  Outcome outcome = Outcome::Playing;
  for (int inputs = 0, row = 0; outcome == Outcome::Playing && run->MainData().currentRow < untilRow; ++inputs) {
    // exchange stores the present row and yields the former one. When they differ the bot has
    // moved on, and the count starts again, so the limit holds for each row and not for the whole
    // run.
    if (std::exchange(row, run->MainData().currentRow) != run->MainData().currentRow) inputs = 0;
    if (inputs == kMaxInputsInOneRow) throw ClientCoreException(Format("The bot is stuck in row {0}.", row));
    outcome = Act();
  }
  return outcome;
}

Bot::Outcome Bot::Act() {
  // An input is chosen only for a run at rest, with no event pending and no round still to be
  // begun.
  if (!Data().waitForPlayer || run->EventCount() > 0 || Data().lastRound != Data().currentRound) Settle();
  if (Hero().GetEntityState() != EntityState::Die) {
    Choose();
  } else if (revivesLeft-- > 0) {
    // With three revives the first three deaths end up here and the fourth returns Dead. The count
    // goes on falling below zero, which keeps the answer the same.
    deeds.insert("revive");
    ++Data().ReviveCount;
    run->Inputs().SendReviveClientToPveEvent();
  } else {
    return Outcome::Dead;
  }
  Settle();
  if (Data().IsDarkroom) deeds.insert("dark room");
  // Leaving is asked first, so a run that is both left and cleared counts as left.
  return m_Left ? Outcome::Left : run->MainData().IsClearance ? Outcome::Cleared : Outcome::Playing;
}

void Bot::Choose() {
  if (!m_BossShows.empty()) {
    // exchange empties the member before the loop, so a show that arrives during the replies goes
    // into the new list and not into the one being walked.
    for (const auto& show : std::exchange(m_BossShows, {})) {
      run->Inputs().SendBossSkillEffectToPveEvent(show.serialId, show.skillTableId, show.effectBasetableId);
    }
    return;
  }
  bool turned = false;
  for (const auto& card : Data().entitiesInBattle) {
    // The insertion stands last, so a card is marked as seen only when it is a monster in battle
    // and really gets turned.
    if (!card->IsMonster() || !card->InBattle() || !m_Seen.insert(card->serialId).second) continue;
    run->Inputs().SendRotateEventToPve(card->serialId);
    turned = true;
  }
  // Each helper returns true once it has sent an input, and the chain stops there. The order is
  // therefore the bot's priority, and helpers further on draw no random numbers.
  if (turned || TendBags() || Visit() || CastScroll() || Attack()) return;

  const auto ladder = FindIf(Data().entitiesInBattle, [](const auto& card) { return card->tableId == kLadderId; });
  ladder&& Data().IsDarkroom ? run->Inputs().SendClickItemEventToPve((*ladder)->serialId)
                             : run->Inputs().SendNextRowToPve();
}

// Wears what has more stars, uses what can be used, and now and then breaks something up or takes it off.
bool Bot::TendBags() {
  HeroEntity& hero = Hero();
  for (const auto& item : hero.GetItemBagItems()) {
    const auto equipment = item.As<EquipmentBase>();
    const auto worn = equipment ? hero.GetItemFromEquipmentBag(equipment->Part()) : nullptr;
    // Only strictly more stars replace what is worn. With 2 stars worn, an item with 3 is put on,
    // while another with 2 stays in the bag and may be broken up. If equal stars were enough, two
    // like items could change places forever.
    if (equipment && (!worn || Stars(*item) > Stars(*worn))) {
      deeds.insert("equip");
      run->Inputs().SendEquipItemEventToPve(item->serialId);
    } else if (equipment && Stars(*item) < 3 && Chance(5)) {
      deeds.insert("decompose");
      run->Inputs().SendDecomposeItemEventToPve(item->serialId, item->count);
    } else if (item->Behaviors().CanUse() && Chance(3)) {
      deeds.insert("use");
      run->Inputs().SendUseItemEventToPve(item->serialId);
    } else {
      continue;
    }
    // One input ends the loop, since it may have changed the bag that is being walked.
    return true;
  }
  if (!hero.GetEquipmentItems().empty() && Chance(1)) {
    deeds.insert("unequip");
    run->Inputs().SendUnequipItemEventToPve(Any(hero.GetEquipmentItems())->serialId);
  } else if (!hero.GetScrollBagItems().empty() && Chance(1)) {
    run->Inputs().SendDecomposeSkillEventToPve(Any(hero.GetScrollBagItems())->serialId, 1);
  } else {
    return false;
  }
  return true;
}

// Clicks everything in sight that is no monster, once.
bool Bot::Visit() {
  for (const auto& card : Data().entitiesInBattle) {
    if (!card->InBattle() || card->IsMonster() || card->IsHero() || card->tableId == kLadderId) continue;
    // The way home is passed over without being marked as tried, so it can still be clicked when
    // the run reaches leavesFromRow. In the same way, a card without click behaviours below stays
    // untried until it has some.
    if (card->tableId == kWayHomeId && Data().currentRow < leavesFromRow) continue;
    if (card->Behaviors().GetBehaviorGroups(BehaviorGroupEvent::Click).empty() ||
        !m_Tried.insert(card->serialId).second)
      continue;
    run->Inputs().SendClickItemEventToPve(card->serialId);
    return true;
  }
  return false;
}

bool Bot::CastScroll() {
  const auto& scrolls = Hero().GetScrollBagItems();
  if (scrolls.empty() || EntityHelper::EnemyCountInVision(Hero()) == 0 || !Chance(25)) return false;
  deeds.insert("scroll");
  run->Inputs().SendItemCastEventToPve(true, Any(scrolls)->serialId);
  return true;
}

// The nearest monster in sight. A charmed one is waited out by clicking it.
bool Bot::Attack() {
  const auto monsters = EntityHelper::GetMonstersInBattle(Data());
  if (monsters.empty()) return false;
  // Among monsters in the same row, min takes the first in the list. It must not be given an empty
  // range, hence the check above.
  run->Inputs().SendClickItemEventToPve(
      std::ranges::min(monsters, {}, [](const auto& each) { return each->entityPosition.row; })->serialId);
  return true;
}

// Every panel opens the player's turn, so that its answer is accepted.
template <class Question>
void Bot::Answers(void (Bot::*answer)(const Question&)) {
  m_Events.Subscribe<Question>(this, [this, answer](const Question& question) {
    Data().waitForPlayer = true;
    (this->*answer)(question);
  });
}

void Bot::InitBattleEvent() {
  // The base comes first because it shuts the event pool down, which would take along any
  // subscription made before it.
  TestClient::InitBattleEvent();
  m_Events.Subscribe<StartRoundClientEvent>(this, [this](const auto&) { ++roundsPlayed; });
  // Shows are only collected here. Choose replies to all of them at the next input, before it
  // considers anything else.
  m_Events.Subscribe<BossSkillEffectClientEvent>(this, [this](const auto& show) { m_BossShows.push_back(show); });
  Answers(&Bot::OnTarget);
  Answers(&Bot::OnPanel);
  Answers(&Bot::OnTalk);
  Answers(&Bot::OnSubmit);
  Answers(&Bot::OnSearch);
  Answers(&Bot::OnStore);
  Answers(&Bot::OnCollege);
  Answers(&Bot::OnInlay);
  Answers(&Bot::OnCompose);
  Answers(&Bot::OnSacrifice);
  Answers(&Bot::OnSettlement);
}

void Bot::OnTarget(const UseSkillClientEvent& question) {
  const bool casts = !question.targets.empty() && Chance(95);
  run->Inputs().SendUseSkillEventToPve(casts, casts ? Any(question.targets) : 0);
}

void Bot::OnPanel(const InteractivePanelClientEvent& question) {
  if (question.param->openType == OpenInteractivePanelType::SeaDaughter) return Wish(*question.param->Owner());
  run->Inputs().SendInteractivePanelFinishEventToPve(Chance(90), m_Random.Next(CountOf(question.param->buttons)));
}

void Bot::Wish(EntityBase& seaDaughter) {
  constexpr int kPrice = 30;
  // The panel is declined in any case, and the wish is then carried out by hand. With 29 coins
  // nothing more happens; with 30 the hero pays and is left with none.
  run->Inputs().SendInteractivePanelFinishEventToPve(false, 0);
  if (Hero().GetFinalAttribute(AttributeDefine::AncientCoins) < kPrice) return;
  deeds.insert("wish");
  Hero().Attributes().SubtractAttribute(AttributeDefine::AncientCoins, kPrice);
  const auto& offers = seaDaughter.Behaviors().GetBehaviorGroups(BehaviorGroupEvent::NPCAttChange);
  // The wish is copied out before the groups are emptied, its own included. Afterwards the first
  // group alone has content, the wish followed by the farewell, so the event below grants one
  // offer and not all of them.
  const auto wish = Any(offers)->GetBehaviors().front();
  for (const auto& offer : offers) offer->RemoveBehavior();
  offers.front()->AddBehavior(wish);
  AddFarewell(*offers.front(), seaDaughter);
  run->Inputs().SendNpcAttChangeToPve(seaDaughter.serialId);
}

void Bot::OnTalk(const TalkPanelClientEvent&) { run->FireEvent(TalkPanelFinishClientEvent()); }

void Bot::OnSubmit(const SubmitItemClientEvent& question) {
  OpenBag();
  const auto item = FindIf(Hero().GetItemBagItems(),
                           [&](const auto& each) { return Contains(question.param->items, each->tableId); });
  if (!item) return run->Inputs().SendSubmitItemFinishEventToPve(false, 0, 0);
  deeds.insert("submit");
  run->Inputs().SendSubmitItemFinishEventToPve(true, (*item)->serialId, (*item)->count);
}

void Bot::OnSearch(const ThreeChooseOneClientEvent& question) {
  deeds.insert("search");
  const auto owner = question.param->Owner();
  // The farewell must be in the click group before the answer goes out, so that it is there when
  // the run continues with that group.
  AddFarewell(*owner->Behaviors().GetBehaviorGroups(BehaviorGroupEvent::Click).front(), *owner);
  run->Inputs().SendThreeChooseOneToPveEvent(true, Any(question.param->lootWeightIds));
}

void Bot::OnStore(const OpenStoreClientEvent& question) {
  const PveStoreItemInfo good = Any(question.param->storeItemInfos);
  if (good.price <= Hero().GetFinalAttribute(AttributeDefine::AncientCoins)) deeds.insert("store");
  // The purchase is sent even when the hero cannot pay, which puts the refusal to the test as
  // well; only the deed depends on the price. The second message closes the store.
  run->Inputs().SendOpenStoreFinishClientEvent(true, good.itemEntity->serialId);
  run->Inputs().SendOpenStoreFinishClientEvent(false, 0);
}

void Bot::OnCollege(const OpenCollegeClientEvent& question) {
  if (question.param->professionTableIds.empty())
    return run->Inputs().SendOpenCollegeFinishClientEvent(false, 0, false);
  const int id = Any(question.param->professionTableIds);
  const bool known = static_cast<bool>(Hero().GetProfessionById(id));
  deeds.insert(known ? "promotion" : "profession");
  // A new profession sets the first flag and one the hero already has sets the last, so exactly
  // one of them is true.
  run->Inputs().SendOpenCollegeFinishClientEvent(!known, id, known);
}

void Bot::OnInlay(const OpenInlayUIFormClientEvent&) {
  OpenBag();
  const auto& bag = Hero().GetItemBagItems();
  const auto rune = FindIf(bag, [](const auto& item) { return IsRune(*item); });
  const auto socketed = FindIf(bag, [](const auto& item) {
    // An item that fails this check never has its cast dereferenced. A 0 among inlayItems marks a
    // free socket.
    return EntityHelper::EquipmentIsCanInlay(item->tableId, EquipSpecialType::Mosaics) &&
           Contains(item.template As<EquipmentBase>()->inlayItems, 0);
  });
  if (rune && socketed) {
    deeds.insert("inlay");
    const Ref<ItemBase> stone = *rune;
    const auto equipment = EntityHelper::GetChangingAttributeItem(Hero(), Ref(*socketed)).As<EquipmentBase>();
    *std::ranges::find(equipment->inlayItems, 0) = stone->tableId;
    run->Inputs().SendInlayRunewordToItemClientEvent(stone->tableId, stone->serialId, true, equipment->serialId);
  }
  run->Inputs().SendCloseOpenInlayUIBehavior();
}

void Bot::OnCompose(const ComposeItemClientEvent&) {
  OpenBag();
  for (const DRCompose& recipe : TableMgr::Rows<DRCompose>()) {
    // Maps places on the table to serial ids, one entry for each single piece. A recipe that needs
    // two of one item and one of another fills places 0 and 1 with the first serial id and 2 with
    // the second. Only the front stack counts, so 2 + 2 pieces in two stacks do not meet a need of
    // 3.
    std::map<int, int> table;
    bool complete = true;
    for (const auto& need : recipe.composeInfo) {
      const auto stacks = Hero().GetItemFromItemBagByTableId(need.NeedEntity);
      complete &= need.NeedNum == 0 || (!stacks.empty() && stacks.front()->count >= need.NeedNum);
      for (int i = 0; complete && i < need.NeedNum; ++i) table.emplace(CountOf(table), stacks.front()->serialId);
    }
    if (!complete) continue;
    deeds.insert("compose");
    run->Inputs().SendComposeItemFinishClientEvent(true, table);
  }
  // This ends the panel in any case, also after recipes have been composed.
  run->Inputs().SendComposeItemFinishClientEvent(false, {});
}

void Bot::OnSacrifice(const SacrificeItemClientEvent&) {
  std::vector<int> offerings;
  for (const auto& item : Hero().GetItemBagItems()) {
    if (item->GetEntityType() == EntityType::Equipment) offerings.push_back(item->serialId);
  }
  if (!offerings.empty()) deeds.insert("sacrifice");
  run->Inputs().SendSacrificeItemFinishClientEvent(!offerings.empty(), offerings.empty() ? 0 : Any(offerings));
}

void Bot::OnSettlement(const OpenSettlementUIClientEvent&) {
  deeds.insert("settlement");
  // Act reports Left once the run has settled. Nothing clears this flag or the sets of seen and
  // tried cards, so each run needs a new Bot.
  m_Left = true;
  run->Inputs().SendOpenSettlementFinishClientEvent(true);
}

}  // namespace velmora::pve
