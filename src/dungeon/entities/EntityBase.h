#pragma once

#include <array>
#include <bitset>
#include <map>
#include <optional>
#include <vector>

#include "dungeon/behaviours/Behavior.h"
#include "dungeon/effects/AttributeChange.h"
#include "dungeon/effects/BuffBase.h"
#include "dungeon/entities/EntityRecords.h"
#include "dungeon/entities/IPveEntity.h"
#include "dungeon/traits/TraitBase.h"

namespace velmora::pve {

// The hero, a card on the board, or an item in a bag.
class EntityBase : public ITraitEntity {
 public:
  using Groups = std::vector<Ref<BehaviorGroup>>;
  // One property for each source and attribute: the one added last.
  using Properties = std::map<EffectSource, std::map<AttributeDefine, Ref<IProperty>>>;

  struct Trigger {
    BehaviorGroupEvent event = BehaviorGroupEvent::None;
    Groups groups;
    PVE_FIELDS(event, groups);
  };

  EntityPosition entityPosition;
  // Comes along into a dark room.
  bool remainBetweenLayer = false;
  int roundLastExecute = 0;
  // What a monster leaves on the board when it dies, and what flies straight into the bag.
  std::vector<int> dropToGroundItems;
  std::vector<int> distributeItems;

  virtual void Setup(const EntitySetupParam& setup);
  // Registers the entity and its effects after a saved run was read.
  virtual void Restore();
  // The opposite, for an entity that has left the run. Its stored attributes stay readable.
  void Retire();

  EntityState GetEntityState() const { return m_EntityState; }
  // Rules go through GlobalInterfaceHelper::SetEntityState.
  void SetEntityState(EntityState state) { m_EntityState = state; }
  bool InBattle() const { return m_EntityState == EntityState::Battle; }
  RemoveEntityType GetEntityRemoveType() const { return m_RemoveEntityType; }
  void SetEntityRemoveType(RemoveEntityType type) { m_RemoveEntityType = type; }
  // A charm can change it.
  CampDefine campDefine() const;
  virtual RoundPriority roundPriority() const { return RoundPriority::None; }

  // The top of the owner chain: the hero for a bag item, otherwise the entity itself.
  Ref<EntityBase> GetOwner();
  Ref<EntityBase> GetRealOwner() const;
  void SetOwner(int ownerSerialId) { m_OwnerSerialId = ownerSerialId; }

  // Attributes. Only those of source None count as stored; all others act through the attribute hooks. A property is
  // filed under the attribute that it was added as, such as AttackAddByValue for a bonus to Attack.

  // The value that rules read. It is never cached: the hooks behind it can draw random numbers.
  int GetFinalAttribute(AttributeDefine attribute, std::optional<int> overrideBaseValue = {});
  // False when modifiers have pushed attack, intelligence or maximum HP below the stored value.
  bool JudgeAttributePlusOrMinus(AttributeDefine attribute);
  // What a card compares its numbers with to colour them.
  int GetPersistentAttribute(AttributeDefine attribute);
  bool HasAttribute(AttributeDefine attribute) const { return Stored(attribute) != nullptr; }
  int GetAttribute(AttributeDefine attribute) const;
  int GetAttribute(EffectSource source, AttributeDefine attribute) const;
  // Capped by the attribute's maximum, if it has one. Nothing happens to an attribute that the entity lacks.
  void SetAttribute(AttributeDefine attribute, int value);
  void SubtractAttribute(AttributeDefine attribute, int value);
  // Empty when nothing was made: for an attribute that is no property, and for a stored one that was only set.
  Ref<IProperty> AddAttribute(AttributeDefine attribute, int value, EffectSource source = EffectSource::None,
                              int sourceParam = 0);
  // The newest one left of the same source and attribute, if any, takes its place under the two.
  void RemoveAttribute(const IProperty& property);
  // The properties stop acting; the stored values stay readable.
  void RemoveAllAttribute();
  // Every property added and not removed, in the order they came.
  const std::vector<Ref<IProperty>>& GetAttributes() const { return m_PropertyList; }
  const Properties& GetAllAttributes() const { return m_Properties; }
  const std::vector<AttributeDefine>& GetAttributeDefines() const { return m_AttDefineList; }
  // The DRMazeattributes row that was rolled for the entity.
  int GetAttributeTableId() const { return m_AttributeTableId; }

  // Asks the run for a change that the entity causes to itself.
  void SendChange(AttributeDefine attribute, AttributeChangeType type, int value, AttributeChangeReason reason,
                  bool fireEventNow = false);

  // Buffs

  const std::vector<Ref<IBuff>>& GetBuffs() const { return buffs; }
  Ref<IBuff> GetBuffById(int buffTableId) const;
  bool IsHaveBuffById(int buffTableId) const { return static_cast<bool>(GetBuffById(buffTableId)); }
  // A second buff of one row is refused with a tip.
  void AddBuff(const Ref<IBuff>& buff);
  void AddBuffs(const std::vector<Ref<IBuff>>& list) {
    for (const auto& buff : list) AddBuff(buff);
  }
  void RemoveBuff(const IBuff& buff);
  // The last of the same table id goes, without a word in the log.
  void RemoveBuffByTableId(const IBuff& buff);
  void RemoveAllBuffs();
  // Takes a buff out of the list and leaves it registered, for someone else to carry.
  void HandOverBuff(const IBuff& buff);
  // Removes the buffs that have run out.
  void CheckBuff();
  // The buffs gained in a dark room keep the rounds they have left.
  void ResetBuffOutDarkRoom();

  // States are effects without a row, a description or an end.

  const std::vector<Ref<StateBase>>& GetStates() const { return states; }
  void AddState(const Ref<StateBase>& state);
  void RemoveState(const Ref<StateBase>& state);

  // Behaviour groups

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

  // Whether the buffs are to be checked; every buff operation asks for it again.
  bool NeedCheck() const { return needCheckBuff; }

  void Fields(Archive& archive) override;
  void AfterRead() override;

 protected:
  using AttributeValues = std::initializer_list<std::pair<AttributeDefine, int>>;

  virtual void BuildDefaultAttributes();
  virtual void BuildAttributes();
  virtual void AfterBuildAttributes() {}
  virtual bool Supports(BehaviorGroupEvent) const { return true; }
  void AddAttributes(AttributeValues values);

  CampDefine m_CampDefine = CampDefine::None;

 private:
  static constexpr size_t kAttributeCount = static_cast<size_t>(AttributeDefine::Max);

  IProperty* Stored(AttributeDefine attribute) const {
    const auto index = static_cast<size_t>(attribute);
    return index < kAttributeCount ? m_Stored[index] : nullptr;
  }
  void File(const Ref<IProperty>& property);
  // A file holds the properties twice, and reading makes each one twice.
  void JoinPropertiesRead();
  void IndexStoredAttributes();
  int GetFinalAttributeInner(AttributeDefine attribute, int base);
  void BuildDefaultBehaviorGroup();
  void BuildDefaultTrait();
  void BuildDefaultBehaviorGroupByNpc(int lootType, int lootId);
  // Pushes the trigger's groups as one batch. An entity that has its turn this way has had it for the round.
  void ExecuteBehaviorGroup(BehaviorGroupEvent event, bool triggerNextRound = false);
  void OnBehaviorGroup(const Groups& groups);

  EntityState m_EntityState = EntityState::None;
  RemoveEntityType m_RemoveEntityType = RemoveEntityType::None;
  int m_OwnerSerialId = 0;

  Properties m_Properties;
  std::vector<Ref<IProperty>> m_PropertyList;
  int m_AttributeTableId = 0;
  std::vector<AttributeDefine> m_AttDefineList;
  // Those of source None, for the reads that every rule makes.
  std::array<IProperty*, kAttributeCount> m_Stored{};
  // The attributes whose final value is being worked out right now.
  std::bitset<kAttributeCount> m_BeingRead;

  std::vector<Ref<IBuff>> buffs;
  bool needCheckBuff = true;
  // An attribute buff acts from the moment it is made, even when it is then refused as a duplicate. Both critical-hit
  // skills rely on that. It is not shown, and ends like any other.
  std::vector<Ref<IBuff>> m_RefusedBuffs;
  std::vector<Ref<StateBase>> states;

  std::vector<Trigger> behaviorGroupDict;
};

}  // namespace velmora::pve
