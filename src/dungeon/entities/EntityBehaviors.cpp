// An entity's behaviour groups and its triggers.
#include "dungeon/entities/EntityBehaviors.h"

#include "data/rows/DRLootweight.h"
#include "dungeon/Rules.h"

namespace velmora::pve {

// A trigger without groups gives a shared empty list, so callers needn't check for null. The
// reference points into behaviorGroupDict, and adding a group can make it invalid.
const EntityBehaviors::Groups& EntityBehaviors::GetBehaviorGroups(BehaviorGroupEvent event) const {
  static const Groups kNone;
  const auto trigger = std::ranges::find(behaviorGroupDict, event, &Trigger::event);
  return trigger == behaviorGroupDict.end() ? kNone : trigger->groups;
}

// Keeps one entry for each event; further groups join it in the order they were added.
void EntityBehaviors::AddBehaviorGroup(BehaviorGroupEvent event, Ref<BehaviorGroup> group) {
  const auto trigger = std::ranges::find(behaviorGroupDict, event, &Trigger::event);
  if (trigger == behaviorGroupDict.end()) {
    behaviorGroupDict.push_back({event, {std::move(group)}});
  } else {
    trigger->groups.push_back(std::move(group));
  }
}

// The group is added even when the list is empty, and it is returned so that the caller can go on
// filling it, as BuildDefaultBehaviorGroup does.
Ref<BehaviorGroup> EntityBehaviors::AddBehaviors(BehaviorGroupEvent event, std::vector<Ref<BehaviorBase>> behaviors) {
  const auto group = MakeRef<BehaviorGroup>();
  for (auto& behavior : behaviors) group->AddBehavior(std::move(behavior));
  AddBehaviorGroup(event, group);
  return group;
}

// An entity whose row is gone keeps no default groups: it is still a card, which the player can at least see.
void EntityBehaviors::BuildDefaultBehaviorGroup() {
  const auto entity = TableMgr::GetDataRow<DREntity>(m_Entity.tableId);
  if (!entity) return PveLog::Error("Entity {0} has no row, so it has no default behaviours.", m_Entity.tableId);
  for (const auto& entry : entity->behaviorGroupIds) {
    if (entry.EventType == 0 || entry.BehaviorGroupId == 0) continue;
    const auto row = TableMgr::GetDataRow<DRBehaviorgroup>(entry.BehaviorGroupId);
    if (!row) continue;
    for (const auto& source : row->behaviorGroups) {
      if (source.Type == 0 || source.Randid == 0) continue;
      // The sea daughter's sources leave the normal path before any loot is fetched. The entry's
      // EventType isn't used for them; the loot type decides the trigger instead.
      if (m_Entity.tableId == kSeaDaughterId) {
        BuildDefaultBehaviorGroupByNpc(source.Type, source.Randid);
        continue;
      }
      const auto loot = m_Entity.pve->GetLootGoodList(source.Type, source.Randid);
      // Each source gets its own group, so an entry with two sources adds two groups to the same
      // trigger. Behaviours and conditions come from one loot result and so belong together. A
      // source that yields neither still leaves an empty group, which is enough for CanUse.
      const auto group = AddBehaviors(static_cast<BehaviorGroupEvent>(entry.EventType), {});
      for (const int id : EntityHelper::LootIds(loot, LootGoodsType::Behavior)) {
        if (id > 0) group->AddBehavior(EntityHelper::CreateBehavior(m_Entity, id));
      }
      for (const int id : EntityHelper::LootIds(loot, LootGoodsType::Condition)) {
        if (id > 0) group->AddCondition(EntityHelper::CreateCondition(m_Entity, id));
      }
    }
  }
}

// Each weighted list is one of the sea daughter's offers. Its first entry is the price, the others are the candidates.
void EntityBehaviors::BuildDefaultBehaviorGroupByNpc(int lootType, int lootId) {
  if (lootType == EnumValue(LootGoodsType::Behavior)) {
    AddBehaviors(BehaviorGroupEvent::Click, {EntityHelper::CreateBehavior(m_Entity, lootId)});
  }
  if (lootType != EnumValue(LootGoodsType::LootWeight)) return;

  std::vector<int> ids = m_Entity.pve->RollLootIds(lootType, lootId, LootGoodsType::Behavior);
  // When the roll gives nothing, one candidate is drawn directly. Counting starts at 1 to leave
  // out the price: from entries with ids 5, 11 and 12, only 11 and 12 can be drawn. The weights
  // play no part in this draw. A missing row leaves the list empty and ends in the error below.
  if (ids.empty()) {
    const auto row = TableMgr::GetDataRow<DRLootweight>(lootId);
    for (size_t i = 1; row && i < row->lootweight.size(); ++i) {
      if (row->lootweight[i].Id > 0) ids.push_back(row->lootweight[i].Id);
    }
    if (ids.empty()) return PveLog::Error("Weighted loot {0} holds no offer.", lootId);
    ids = {ids[m_Entity.pve->clockRandom.Next(CountOf(ids))]};
  }
  AddBehaviors(BehaviorGroupEvent::NPCAttChange, {EntityHelper::CreateBehavior(m_Entity, ids.front())});
}

void EntityBehaviors::OnRoundEvent() { ExecuteBehaviorGroup(BehaviorGroupEvent::Round, true); }

// Only queues the groups; they don't run during this call.
void EntityBehaviors::ExecuteBehaviorGroup(BehaviorGroupEvent event, bool triggerNextRound) {
  if (!m_Entity.Supports(event)) {
    PveLog::Error("{0} does not support {1}.", m_Entity, event);
  } else if (const Groups& groups = GetBehaviorGroups(event); !groups.empty()) {
    OnBehaviorGroup(groups);
  } else {
    PveLog::Info("{0} 没有 {1} 行为", m_Entity, event);
  }
  // Set even when the event was unsupported or had no groups, so such an entity has still used its
  // turn for the round.
  if (triggerNextRound) m_Entity.roundLastExecute = m_Entity.Data().currentRound;
}

void EntityBehaviors::OnBehaviorGroup(const Groups& groups) {
  const auto batch = MakeRef<PveData::BahaviorGroupInfo>();
  // The batch takes its own copy of the list, so groups added to the trigger later don't join it.
  // The groups themselves are shared, which is why the reset below also reaches the queued ones.
  // The reference to the entity keeps it alive while the batch waits.
  batch->behaviorGroups = groups;
  batch->pveEntity = RefTo(&m_Entity);
  m_Entity.Data().currentBehaviorGroups.push_back(batch);
  for (const auto& group : groups) group->ResetState();
}

void EntityBehaviors::Restore() {
  for (const Trigger& trigger : behaviorGroupDict) {
    for (const auto& group : trigger.groups) group->Restore();
  }
}

void EntityBehaviors::Retire() {
  for (const Trigger& trigger : behaviorGroupDict) {
    for (const auto& group : trigger.groups) group->Retire();
  }
}

void EntityBehaviors::Fields(Archive& archive) {
  // A file with the list form is read straight into the member and needs no conversion.
  if (archive.ReadsList("behaviorGroupDict")) return PVE_VISIT(archive, behaviorGroupDict);
  EnumDictionary<BehaviorGroupEvent, Groups> dictionary;
  for (const Trigger& trigger : behaviorGroupDict) dictionary.entries.emplace_back(trigger.event, trigger.groups);
  archive.Field("behaviorGroupDict", dictionary);
  // When saving, the member is already right; only a read has to rebuild it from the dictionary.
  if (!archive.Reading()) return;
  behaviorGroupDict.clear();
  for (auto& [event, groups] : dictionary.entries) behaviorGroupDict.push_back({event, std::move(groups)});
}

}  // namespace velmora::pve
