#pragma once

#include <vector>

#include "dungeon/behaviours/Behavior.h"

namespace velmora::pve {

class Archive;
class EntityBase;

// An entity's behaviour groups, by the trigger that sets them off, and the pushing of a trigger's groups onto the
// run. The groups that the entity's row names are built when the entity is set up.
class EntityBehaviors {
 public:
  using Groups = std::vector<Ref<BehaviorGroup>>;

  struct Trigger {
    BehaviorGroupEvent event = BehaviorGroupEvent::None;
    Groups groups;
    PVE_FIELDS(event, groups);
  };

  explicit EntityBehaviors(EntityBase& entity) : m_Entity(entity) {}
  EntityBehaviors(const EntityBehaviors&) = delete;
  EntityBehaviors& operator=(const EntityBehaviors&) = delete;

  const std::vector<Trigger>& GetBehaviorGroups() const { return behaviorGroupDict; }
  const Groups& GetBehaviorGroups(BehaviorGroupEvent event) const;
  void AddBehaviorGroup(BehaviorGroupEvent event, Ref<BehaviorGroup> group);
  // Adds a group of these behaviours.
  Ref<BehaviorGroup> AddBehaviors(BehaviorGroupEvent event, std::vector<Ref<BehaviorBase>> behaviors);
  bool CanUse() const { return !GetBehaviorGroups(BehaviorGroupEvent::Use).empty(); }

  void OnItemClickEvent() { ExecuteBehaviorGroup(BehaviorGroupEvent::Click); }
  void OnItemUseEvent() { ExecuteBehaviorGroup(BehaviorGroupEvent::Use); }
  void OnItemCastEvent() { ExecuteBehaviorGroup(BehaviorGroupEvent::Cast); }
  void OnItemEquipEvent() { ExecuteBehaviorGroup(BehaviorGroupEvent::Equip); }
  void OnItemUnequipEvent() { ExecuteBehaviorGroup(BehaviorGroupEvent::Unequip); }
  void OnItemObtainEvent() { ExecuteBehaviorGroup(BehaviorGroupEvent::Obtain); }
  void OnNPCAttChangeEvent() { ExecuteBehaviorGroup(BehaviorGroupEvent::NPCAttChange); }
  void OnRoundEvent();

  // The groups that the entity's row names, from the run's loot stream.
  void BuildDefaultBehaviorGroup();
  // After a saved run was read, and when the entity leaves the run.
  void Restore();
  void Retire();

  // Older files wrote the triggers as a list; they are written as a dictionary by trigger.
  void Fields(Archive& archive);

 private:
  void BuildDefaultBehaviorGroupByNpc(int lootType, int lootId);
  // Pushes the trigger's groups as one batch. An entity that has its turn this way has had it for the round.
  void ExecuteBehaviorGroup(BehaviorGroupEvent event, bool triggerNextRound = false);
  void OnBehaviorGroup(const Groups& groups);

  EntityBase& m_Entity;
  std::vector<Trigger> behaviorGroupDict;
};

}  // namespace velmora::pve
