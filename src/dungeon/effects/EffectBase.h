#pragma once

#include "dungeon/rules/HookRegistry.h"
#include "dungeon/save/Archive.h"

namespace velmora::pve {

// A rule attached to an entity: a trait, a buff, a state or an attribute. It acts while it is registered, whether or
// not it is valid.
class EffectBase : public RunObject {
 public:
  int OwnerSerialId = 0;
  // The DRTrait or DRBuff row.
  int tableId = 0;
  // What granted it, such as a suit and the suit's id.
  EffectSource effectSource = EffectSource::None;
  int effectSourceParam = 0;
  // Whom it was stolen from, if it ever was.
  int originalOwnerSerialId = 0;

  void Setup(Pve& run, int ownerSerialId);
  virtual void Restore() { RegistTraitInterface(); }

  // Whom the effect acts for: the hero if it sits on one of the hero's items. Empty once the carrier has left the run.
  Ref<EntityBase> GetOwner() const;
  bool IsOwner(const EntityBase* entity) const;
  bool IsOwner(const EntityBase& entity) const { return IsOwner(&entity); }

  virtual bool IsValid() const { return m_Valid; }
  void SetValid(bool valid) { m_Valid = valid; }
  // Once this has answered false, the effect stays invalid.
  bool CheckValid() { return m_Valid = IsValid(); }

  PVE_SAVED(RunObject, OwnerSerialId, tableId, effectSource, effectSourceParam, originalOwnerSerialId, m_Valid);

 private:
  bool m_Valid = false;
};

// One of an entity's attributes, or a bonus to one.
class IProperty : public EffectBase {
 public:
  // The attribute that it was added as: AttackAddByValue for a bonus to Attack.
  AttributeDefine filedUnder = AttributeDefine::None;

  virtual int GetValue() const = 0;
  virtual void SetValue(int value) = 0;

  PVE_SAVED(EffectBase, filedUnder);
};

class StateBase : public EffectBase {};

}  // namespace velmora::pve
