/*
 * Handles the player's answers from the composing, sacrifice, inlay and college panels. Each
 * `OnAnswer` fetches the answering hero, checks the request against his bag or coins, applies it
 * and returns the resulting state. Returning `eventState` leaves the state as it was, which
 * composing and inlay use when a request can't be met but the player may try again. Results for
 * the screens are written to `param` before the completion event is fired.
 */
#include "dungeon/behaviours/PanelBehaviors.h"

#include "dungeon/Rules.h"
#include "dungeon/run/HeroForStep.h"

namespace velmora::pve {
namespace {

// The table id of each item on the table; nothing unless the bag holds them all.
std::optional<std::vector<int>> Ingredients(const HeroEntity& hero, const std::map<int, int>& commitItems) {
  std::vector<int> tableIds;
  std::map<int, int> used;
  // Slots may share a stack, so uses are counted per serial id. A stack of 2 placed in three slots
  // fails at the third, where the count reaches 3. Each slot adds its own table id, so repeats
  // stay in the result.
  for (const auto& [slot, serialId] : commitItems) {
    const auto item = hero.GetItemFromItemBagBySerialId(serialId);
    if (!item || ++used[serialId] > item->count) return std::nullopt;
    tableIds.push_back(item->tableId);
  }
  return tableIds;
}

}  // namespace

BehaviorState ComposeItemBehavior::OnAnswer(const ComposeItemFinishClientEvent& answer) {
  if (!answer.success) return BehaviorState::Failure;
  const auto hero = AnsweringHero();
  if (!hero) return BehaviorState::Failure;
  const auto ingredients = Ingredients(*hero, answer.commitItems);
  // Covers both a table that the bag can't supply and one with nothing on it.
  if (!ingredients || ingredients->empty()) return eventState;

  const auto product = EntityHelper::ComposeItem(*ingredients);
  if (!product) {
    pve->Notices().PopTip("UIPvePopupTips4");
    return eventState;
  }
  // The product goes in before the ingredients come out, so a refusal by the bag costs the hero
  // nothing. The bag therefore has to accept the product while it still holds the ingredients.
  if (!hero->AddItemToItemBagByTableId(product->itemTableId, product->itemCount)) return eventState;
  // Takes one unit for each slot, so a stack that fills two slots loses two. `Ingredients` has
  // already checked that it holds that many.
  for (const auto& [slot, serialId] : answer.commitItems) hero->RemoveItemFromItemBagBySerialId(serialId, 1);
  param->composeList = {*product};
  ComposeItemComplete(*pve, param);
  // `ListensAfter` accepts Success, which is how the panel goes on to the next composition.
  return BehaviorState::Success;
}

BehaviorState SacrificeItemBehavior::OnAnswer(const SacrificeItemFinishClientEvent& answer) {
  const auto altar = Owner();
  const auto hero = AnsweringHero();
  const auto item = hero ? hero->GetItemFromItemBagBySerialId(answer.sacrificeItemSerialId) : nullptr;
  // Closing the panel, a missing altar, a missing hero and an item no longer in the bag all end
  // the same way, before anything is changed.
  if (!answer.success || !altar || !item) return BehaviorState::Failure;

  auto result = EntityHelper::SacrificeItem(*pve, altar->tableId, item);
  param->itemList = std::move(result.resultItems);
  param->success = result.raised;
  // Reaching the limit adds a tip but does not undo the sacrifice: the event still fires and the
  // state is still Success.
  if (result.isLimit) pve->Notices().PopTip("UIPvePopupTips23");
  SacrificeItemComplete(*pve, param);
  return BehaviorState::Success;
}

BehaviorState OpenInlayUIFormBehavior::OnAnswer(const InlayRunewordToItemEvent& answer) {
  if (!answer.success) return BehaviorState::Failure;
  const auto hero = AnsweringHero();
  if (!hero) return BehaviorState::Failure;
  const auto equipment = hero->GetItemFromItemBagBySerialId(answer.equipmentId).As<EquipmentBase>();
  // The cast leaves null for an item that is not equipment. The second test stops an item from
  // being set into itself, which would take the equipment out of the bag.
  if (!equipment || answer.serialId == answer.equipmentId) return eventState;
  // The removal doubles as the check that the hero has the rune. The hooks run only once it has
  // been taken.
  if (!hero->RemoveItemFromItemBagBySerialId(answer.serialId, 1)) return eventState;
  pve->hooks.Call(&IAfterInlayEquipment::AfterInlayEquipment, *hero, *equipment);
  return BehaviorState::Success;
}

Ref<OpenCollegeBehavior> OpenCollegeBehavior::Create(EntityBase& owner, const std::vector<int>& newProfessionIds) {
  const auto college = MakeBehavior<OpenCollegeBehavior>(owner);
  // A reference into the record, so what is assigned and inserted below is the offer that the
  // panel shows.
  std::vector<int>& offer = college->param->professionTableIds;
  // What the hero was offered before and never took comes first. Without him, only the new ones are offered.
  if (const auto hero = HeroForStep(*owner.pve, "the professions that a college offers again"))
    offer = hero->GetRandomProfessionList();
  offer.insert(offer.end(), newProfessionIds.begin(), newProfessionIds.end());
  college->param->openType = OpenProfessionDetailType::College;
  return college;
}

void OpenCollegeBehavior::Bind(EntityBase& owner) {
  PanelBehavior::Bind(owner);
  // The college's id is set here rather than in `Create`, after the base class has done its own
  // binding.
  param->serialId = owner.serialId;
}

BehaviorState OpenCollegeBehavior::OnAnswer(const OpenCollegeFinishClientEvent& answer) {
  const auto hero = AnsweringHero();
  if (!hero) return BehaviorState::Failure;
  // Read once and passed down, so `CanPay` compares against the coins held when the answer
  // arrived.
  const int coins = hero->GetFinalAttribute(AttributeDefine::AncientCoins);
  if (answer.success) return SuccessIf(Learn(*hero, answer.professionTableId, coins));
  // Reached only without `success`, so an answer with both flags learns and does not raise. One
  // with neither flag fails.
  return SuccessIf(answer.isUpLevel && Raise(*hero, answer.professionTableId, coins));
}

// The level-up is what takes the coins.
bool OpenCollegeBehavior::Learn(HeroEntity& hero, int professionId, int coins) {
  // The id comes from the answer, so it must be one that this college offers.
  if (!Contains(param->professionTableIds, professionId)) {
    PveLog::Error("没有这个职业 {0}", professionId);
    return false;
  }
  if (!hero.IsCanAddProfession()) {
    pve->Notices().PopTip("UIPvePopupTips3");
    return false;
  }
  const auto row = TableMgr::GetDataRow<DRProfession>(professionId);
  if (!row) return true;
  if (!CanPay(hero, row->Cost, coins)) return false;
  // The payment check has passed, so a hero who is short of coins gains no profession. Adding
  // comes first because the level-up finds the profession by its id.
  hero.AddProfession(professionId, EntityProfessionSource::College);
  GlobalInterfaceHelper::LevelupProfession(hero, professionId);
  return true;
}

bool OpenCollegeBehavior::Raise(HeroEntity& hero, int professionId, int coins) {
  // Works from the professions that the hero has; the college's offer plays no part.
  const auto profession = hero.GetProfessionById(professionId);
  if (!profession) return false;
  const auto next = hero.NextStepOf(*profession);
  // Without a next step there is no cost to compare.
  if (next && !CanPay(hero, next->Cost, coins)) return false;
  GlobalInterfaceHelper::LevelupProfession(hero, professionId);
  return true;
}

// Compares and shows the tip, but subtracts nothing. If a cost of 100 is reduced to 80, then 80
// coins pass and 79 do not.
bool OpenCollegeBehavior::CanPay(HeroEntity& hero, int cost, int coins) {
  if (coins >= GlobalInterfaceHelper::GetReducingConsumptionCoins(hero, ConsumeCoinsChannel::Profession, cost, false))
    return true;
  pve->Notices().PopTip("UIPvePopupTips2");
  return false;
}

void RegisterPanelBehaviors(ClassRegistry& classes) {
  // Each behaviour is registered together with its param record.
  classes.Add<ComposeItemBehavior, ComposeItemBehaviorParam, SacrificeItemBehavior, SacrificeItemBehaviorParam,
              OpenInlayUIFormBehavior, OpenInlayUIFormBehaviorParam, OpenCollegeBehavior, OpenCollegeBehaviorParam>();
}

}  // namespace velmora::pve
