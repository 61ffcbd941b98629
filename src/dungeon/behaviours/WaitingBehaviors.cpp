/*
 * Lets dungeon behaviours stop for the player: each fires an event that opens a panel or a target
 * choice, then turns the client's answer into an outcome. The base in WaitingBehavior.h subscribes
 * before it asks and passes the answer to OnAnswer, whose result becomes eventState. A panel
 * shares its param record with the screen, and an answer that names a button, an item or a loot
 * row is checked before it takes effect. Behaviours nested in a record are run and reset by the
 * behaviour that holds it.
 */
#include "dungeon/behaviours/WaitingBehaviors.h"

#include "data/LocalizedString.h"
#include "data/rows/DRLootweight.h"
#include "dungeon/Rules.h"
#include "dungeon/run/HeroForStep.h"

namespace velmora::pve {

// Looked up anew on each call, since the record keeps a serial id and no reference.
Ref<EntityBase> BehaviorParam::Owner() const { return pve->GetEntity(m_OwnerSerialId); }

// For a record that is shown without a behaviour. PanelBehavior::Bind sets the same two fields,
// and Owner() needs both.
void BehaviorParam::Bind(const IPveEntity& owner) {
  pve = owner.pve;
  m_OwnerSerialId = owner.serialId;
}

Ref<InteractivePanelBehavior> InteractivePanelBehavior::Create(EntityBase& owner, std::string messageKey,
                                                               std::vector<InteractivePanelButton> buttons) {
  const auto panel = MakeBehavior<InteractivePanelBehavior>(owner);
  panel->param->messageLocalizationKey = std::move(messageKey);
  panel->param->buttons = std::move(buttons);
  return panel;
}

void InteractivePanelBehavior::Bind(EntityBase& owner) {
  PanelBehavior::Bind(owner);
  // Copies, so the record can still tell what its owner was after Owner() has become empty.
  param->tableId = owner.tableId;
  param->entityType = owner.GetEntityType();
}

// The message, then four times a button's text, loot type and loot id.
bool InteractivePanelBehavior::Setup(EntityBase& owner, ParamCells cells) {
  constexpr size_t kButtons = 4, kCellsPerButton = 3;
  if (owner.tableId == kSeaDaughterId) param->openType = OpenInteractivePanelType::SeaDaughter;
  ReadCell(cells, 0, param->messageLocalizationKey);
  // Cell 0 is the message, so the groups start at cells 1, 4, 7 and 10, and the bound of 12 stops
  // after the fourth. A row of 7 cells gives only the groups at 1 and 4.
  for (size_t first = 1; first < std::min(cells.size(), kButtons * kCellsPerButton); first += kCellsPerButton) {
    InteractivePanelButton button;
    int lootType = 0, lootId = 0;
    if (!ReadCells(cells.subspan(first), button.textLocalizationKey, lootType, lootId)) return false;
    // Later buttons move up. With texts only in the first and third group, the third becomes
    // button 1, which is the index an answer must carry.
    if (button.textLocalizationKey.empty()) continue;
    // The loot is rolled here and not on the click, so a button's behaviours are settled before
    // the panel opens.
    if (lootType != 0 && lootId != 0) {
      for (const int id : pve->RollLootIds(lootType, lootId, LootGoodsType::Behavior)) {
        if (auto behavior = EntityHelper::CreateBehavior(owner, id)) button.behaviors.push_back(std::move(behavior));
      }
    }
    param->buttons.push_back(std::move(button));
  }
  return true;
}

// The index is saved but the subscription is not. After a load, a valid index keeps
// WaitingBehavior::Run from asking again, while -1 lets it ask.
bool InteractivePanelBehavior::IsAnswered() const { return IsValidIndex(param->buttons, m_ChosenButton); }

BehaviorState InteractivePanelBehavior::Run() {
  // Once a button is chosen, each call that finds the panel still Running runs the button's
  // behaviours and takes over their joint state.
  if (PanelBehavior::Run() == BehaviorState::Running && IsAnswered()) {
    eventState = RunAll(param->buttons[m_ChosenButton].behaviors);
  }
  return eventState;
}

BehaviorState InteractivePanelBehavior::OnAnswer(const InteractivePanelFinishClientEvent& answer) {
  if (!answer.success || !IsValidIndex(param->buttons, answer.buttonIndex)) {
    PveLog::Info("交互按钮失败");
    return BehaviorState::Failure;
  }
  // Only an item needs a hero, for the click below. Any other owner goes on with a null hero.
  const auto item = Owner().As<ItemBase>();
  const auto hero = item ? AnsweringHero() : nullptr;
  if (item && !hero) return BehaviorState::Failure;
  // Set after the checks, because a valid index is what makes Run start the button's behaviours.
  m_ChosenButton = answer.buttonIndex;
  if (item) GlobalInterfaceHelper::ItemClick(*hero, *item);
  return BehaviorState::Running;
}

void InteractivePanelBehavior::ResetState() {
  PanelBehavior::ResetState();
  // Covers the behaviours of all buttons, not just of the chosen one.
  ForEachNested(&BehaviorBase::ResetState);
  m_ChosenButton = -1;
}

void InteractivePanelBehavior::ForEachNested(void (BehaviorBase::*method)()) {
  for (const InteractivePanelButton& button : param->buttons) {
    for (const auto& behavior : button.behaviors) ((*behavior).*method)();
  }
}

// No pointer in texts may be null, since its first character is read before any lookup.
Ref<SubmitItemBehavior> SubmitItemBehavior::Create(EntityBase& owner, std::vector<int> items, const Texts& texts,
                                                   Behaviors followUps) {
  const auto submit = MakeBehavior<SubmitItemBehavior>(owner);
  SubmitItemBehaviorParam& param = *submit->param;
  param.serialId = owner.serialId;
  // The panel shows the record's texts as they stand, so they are looked up here, once.
  const auto shown = [](const char* key) { return *key ? LocalizedString(key).Val() : std::string(); };
  param.tipText = shown(texts.tip);
  param.descText = shown(texts.description);
  param.traitText = shown(texts.trait);
  param.buttonText = shown(texts.button);
  param.items = std::move(items);
  param.behaviors = std::move(followUps);
  return submit;
}

BehaviorState SubmitItemBehavior::Run() {
  const BehaviorState state = PanelBehavior::Run();
  // The follow-ups wait for an accepted submission. A pending or failed one is passed on
  // unchanged.
  return state == BehaviorState::Success ? RunAll(param->behaviors) : state;
}

// Compares table ids, so any copy of a wanted item will do. An empty list accepts nothing.
bool SubmitItemBehavior::Accepts(const ItemBase& item) const {
  if (Contains(param->items, item.tableId)) return true;
  PveLog::Warning("提交错误 提交：{1}", param->serialId, item);
  for (const int id : param->items) PveLog::Warning("\t需要：{0}", id);
  return false;
}

BehaviorState SubmitItemBehavior::OnAnswer(const SubmitItemFinishClientEvent& answer) {
  const auto hero = AnsweringHero();
  if (!hero) return BehaviorState::Failure;
  const auto item = hero->GetItemFromItemBagBySerialId(answer.serialId);
  if (!item) PveLog::Warning("提交错误 要提交的物品不在：{0}", answer.serialId);
  // These checks come before the removal, so a refused item stays in the bag. Holding 2 when 3 are
  // submitted is a Failure.
  if (!item || !Accepts(*item) || item->count < answer.count) return BehaviorState::Failure;
  if (!GlobalInterfaceHelper::RemoveItemFromItemBagBySerialId(*hero, answer.serialId, answer.count)) {
    return BehaviorState::Failure;
  }
  if (const auto owner = Owner())
    pve->hooks.Call(&IAfterSubmitItem::AfterSubmitItem, *owner, item->tableId, answer.count);

  // The player had to open the bag to find the item, which dropped the batch that holds the reward.
  auto& batches = Data().currentBehaviorGroups;
  // The weak reference still locks, because the subscription that holds the batch ends only after
  // OnAnswer returns. The batch goes to the back, where Execute looks for the current one, and
  // Contains prevents a second entry.
  if (const auto batch = AskingBatch(); batch && !Contains(batches, batch)) batches.push_back(batch);
  return BehaviorState::Success;
}

void SubmitItemBehavior::ResetState() {
  PanelBehavior::ResetState();
  for (const auto& behavior : param->behaviors) behavior->ResetState();
}

Ref<TalkPanelBehavior> TalkPanelBehavior::Create(EntityBase& owner, std::string talker, std::string message) {
  const auto talk = MakeBehavior<TalkPanelBehavior>(owner);
  talk->param->talkPanelItems.push_back({0, std::move(talker), std::move(message)});
  return talk;
}

// Pairs of a loot type, which is not read, and a row id.
bool ThreeChooseOneBehavior::Setup(EntityBase&, ParamCells cells) {
  // The ids sit in the odd cells, so 2, 101, 2, 102 gives 101 and 102. The first empty id cell
  // ends the list.
  for (size_t i = 1; i < cells.size() && !cells[i].empty(); i += 2) {
    if (!ReadCell(cells, i, param->lootWeightIds.emplace_back())) return false;
  }
  return true;
}

BehaviorState ThreeChooseOneBehavior::OnAnswer(const ThreeChooseOnePveEvent& answer) {
  const auto owner = Owner();
  if (!answer.success || !owner || !Contains(param->lootWeightIds, answer.lootWeightId)) return BehaviorState::Failure;
  if (!AnsweringHero()) return BehaviorState::Failure;
  const auto row = TableMgr::GetDataRow<DRLootweight>(answer.lootWeightId);
  // Counts the entries before the first one without a positive id: 11, 12, 0, 13 gives 2, so 13 is
  // not drawn. A missing row also gives 0, and returns before row is read.
  int filled = 0;
  while (row && filled < CountOf(row->lootweight) && row->lootweight[filled].Id > 0) ++filled;
  if (filled == 0) {
    PveLog::Error("Weighted loot {0} holds nothing to find.", answer.lootWeightId);
    return BehaviorState::Failure;
  }
  const auto& entry = row->lootweight[pve->clockRandom.Next(filled)];
  Grant(*owner, entry.Type, entry.Id);
  return BehaviorState::Success;
}

// Of all entities only scrolls can be found.
void ThreeChooseOneBehavior::Grant(EntityBase& owner, int goodsType, int id) {
  if (goodsType == EnumValue(LootGoodsType::Entity) && EntityHelper::GetEntityType(id) == EntityType::Scroll) {
    pve->Board().SendDistributeItemEvent(DistributeItemType::ItemAddToBag, id, owner.entityPosition, 1);
  } else if (goodsType == EnumValue(LootGoodsType::Behavior)) {
    const auto behavior = EntityHelper::CreateBehavior(owner, id);
    // Null for an owner that is no item, which skips the click but not the behaviour.
    auto* item = dynamic_cast<ItemBase*>(&owner);
    const auto hero = item ? HeroForStep(*pve, "a click on a found item") : nullptr;
    if (hero) GlobalInterfaceHelper::ItemClick(*hero, *item);
    if (behavior) behavior->Run();
  }
}

// Targets are gathered at the moment of asking, so a question repeated after a load gets a new
// list.
void UseSkillBehavior::Ask() {
  const TargetType targetType = EntityHelper::GetSkillTargetType(skillTableId);
  pve->FireEvent(UseSkillClientEvent{skillTableId,
                                     TargetSelector::GetSelectableTargets(*pve, targetType, pve->GetHeroSerialId())});
}

BehaviorState UseSkillBehavior::OnAnswer(const UseSkillFinishClientEvent& answer) {
  if (!answer.success) return BehaviorState::Failure;
  // Sent for each successful answer, even if a check below then fails.
  pve->FireEvent(PlayMusicEvent{skillTableId, false});
  const auto owner = Owner();
  if (!owner) return BehaviorState::Failure;

  const EntityType type = owner->GetEntityType();
  const int stars = owner->GetOwner()->GetFinalAttribute(AttributeDefine::UseSkillStar);
  // The star check applies only where a scroll row is found: for Level 3, 2 stars fail and 3 pass.
  const auto scroll =
      EntityHelper::GoesIntoScrollBag(type) ? EntityHelper::GetEntityDefineTable<DRScroll>(owner->tableId) : nullptr;
  if (scroll && stars < scroll->Level) return BehaviorState::Failure;

  const SkillSource source = type == EntityType::Scroll    ? SkillSource::Scroll
                             : type == EntityType::Missile ? SkillSource::Missile
                                                           : SkillSource::None;
  pve->Combat().SendUseSkillEvent(pve->GetHeroSerialId(), answer.targetSerialId, skillTableId, source, owner->tableId);
  return BehaviorState::Success;
}

// The param records are registered beside their behaviours. The last two classes ask without a
// record.
void RegisterWaitingBehaviors(ClassRegistry& classes) {
  classes.Add<InteractivePanelBehavior, InteractivePanelBehaviorParam, SubmitItemBehavior, SubmitItemBehaviorParam,
              TalkPanelBehavior, TalkPanelBehaviorParam, ThreeChooseOneBehavior, ThreeChooseOneBehaviorParam,
              UseSkillBehavior, OpenSettlementUIBehavior>();
}

}  // namespace velmora::pve
