#pragma once

#include <optional>
#include <vector>

#include "dungeon/behaviours/Behavior.h"
#include "dungeon/effects/AttributeChange.h"
#include "dungeon/effects/BuffBase.h"
#include "dungeon/entities/EntityAttributes.h"
#include "dungeon/entities/EntityBehaviors.h"
#include "dungeon/entities/EntityBuffs.h"
#include "dungeon/entities/EntityRecords.h"
#include "dungeon/entities/EntityStates.h"
#include "dungeon/entities/IPveEntity.h"
#include "dungeon/traits/TraitBase.h"

namespace velmora::pve {

// The hero, a card on the board, or an item in a bag. It owns its parts: the attributes, the buffs, the states and
// the behaviour groups. Each holds one job's state, and the entity wires them: it sets them up, restores, retires and
// saves them together, and forwards the attribute reads and writes that every rule makes and the buffs that a card
// shows.
class EntityBase : public ITraitEntity {
 public:
  using Groups = EntityBehaviors::Groups;
  using Trigger = EntityBehaviors::Trigger;
  using Properties = EntityAttributes::Properties;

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
  // Whether the entity answers a trigger at all.
  virtual bool Supports(BehaviorGroupEvent) const { return true; }

  // The top of the owner chain: the hero for a bag item, otherwise the entity itself.
  Ref<EntityBase> GetOwner();
  Ref<EntityBase> GetRealOwner() const;
  void SetOwner(int ownerSerialId) { m_OwnerSerialId = ownerSerialId; }

  // The parts.
  EntityAttributes& Attributes() { return m_Attributes; }
  const EntityAttributes& Attributes() const { return m_Attributes; }
  EntityBuffs& Buffs() { return m_Buffs; }
  const EntityBuffs& Buffs() const { return m_Buffs; }
  EntityStates& States() { return m_States; }
  const EntityStates& States() const { return m_States; }
  EntityBehaviors& Behaviors() { return m_Behaviors; }
  const EntityBehaviors& Behaviors() const { return m_Behaviors; }

  // The attribute reads and writes that every rule makes, and the buffs that cards show. See the parts.
  int GetFinalAttribute(AttributeDefine attribute, std::optional<int> overrideBaseValue = {}) {
    return m_Attributes.GetFinalAttribute(attribute, overrideBaseValue);
  }
  bool HasAttribute(AttributeDefine attribute) const { return m_Attributes.HasAttribute(attribute); }
  int GetAttribute(AttributeDefine attribute) const { return m_Attributes.GetAttribute(attribute); }
  void SetAttribute(AttributeDefine attribute, int value) { m_Attributes.SetAttribute(attribute, value); }
  Ref<IProperty> AddAttribute(AttributeDefine attribute, int value, EffectSource source = EffectSource::None,
                              int sourceParam = 0) {
    return m_Attributes.AddAttribute(attribute, value, source, sourceParam);
  }
  const std::vector<Ref<IBuff>>& GetBuffs() const { return m_Buffs.GetBuffs(); }
  // Asks the run for a change that the entity causes to itself.
  void SendChange(AttributeDefine attribute, AttributeChangeType type, int value, AttributeChangeReason reason,
                  bool fireEventNow = false);

  void Fields(Archive& archive) override;
  void AfterRead() override;

 protected:
  virtual void BuildDefaultAttributes();
  virtual void BuildAttributes();
  virtual void AfterBuildAttributes() {}

  CampDefine m_CampDefine = CampDefine::None;

 private:
  void BuildDefaultTrait();

  EntityState m_EntityState = EntityState::None;
  RemoveEntityType m_RemoveEntityType = RemoveEntityType::None;
  int m_OwnerSerialId = 0;

  EntityAttributes m_Attributes{*this};
  EntityBuffs m_Buffs{*this};
  EntityStates m_States;
  EntityBehaviors m_Behaviors{*this};
};

}  // namespace velmora::pve
