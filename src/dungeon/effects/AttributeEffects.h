#pragma once

#include "dungeon/effects/BuffBase.h"
#include "dungeon/traits/TraitBase.h"

namespace velmora::pve {

// Whether a registered attribute effect applies to the entity right now.
bool AttributeEffectReaches(EffectBase& effect, TraitBase* conditions, TargetType targetType, EntityBase& entity);

// A fixed amount in one of the four layers of an attribute, for whoever m_TargetType reaches from the owner.
template <class Base, class Layer>
class AttributeEffect : public Base, public Layer {
 public:
  void RegistTraitInterface() override { HooksOf(*this).template RegistInterfaces<Layer>(*this, m_AttributeDefine); }
  void UnRegistTraitInterface() override { HooksOf(*this).template UnRegistInterfaces<Layer>(*this); }

  // Exactly one of these overrides the method of Layer. Only additions test their conditions.
  int GetAttributeAddByValue(EntityBase& entity, AttributeDefine attribute) { return Answer(entity, attribute, true); }
  int GetAttributeAddByPercent(EntityBase& entity, AttributeDefine attribute) {
    return Answer(entity, attribute, true);
  }
  int GetAttributeSubtractByValue(EntityBase& entity, AttributeDefine attribute) {
    return Answer(entity, attribute, false);
  }
  int GetAttributeSubtractByPercent(EntityBase& entity, AttributeDefine attribute) {
    return Answer(entity, attribute, false);
  }

  AttributeDefine m_AttributeDefine = AttributeDefine::None;
  int m_Value = 0;
  TargetType m_TargetType = TargetType::None;

  PVE_SAVED(Base, m_AttributeDefine, m_Value, m_TargetType);

 private:
  int Answer(EntityBase& entity, AttributeDefine attribute, [[maybe_unused]] bool testsConditions) {
    TraitBase* conditions = nullptr;
    if constexpr (std::is_base_of_v<TraitBase, Base>) conditions = testsConditions ? this : nullptr;
    // Every fighter carries a dozen bonuses of 0, and they are asked all the time.
    if (attribute != m_AttributeDefine || (m_Value == 0 && !conditions)) return 0;
    return AttributeEffectReaches(*this, conditions, m_TargetType, entity) ? m_Value : 0;
  }
};

// A timed bonus to one attribute of its holder.
class AttributeAddByValueBuff final : public AttributeEffect<IBuff, IAttributeAddByValue> {
 public:
  bool showDesc = true;

  // On a fighter it acts from this call on.
  static Ref<AttributeAddByValueBuff> Create(EntityBase& owner, int buffTableId, AttributeDefine attribute, int value,
                                             int skillTableId);
  // Its full length again, from the next round.
  void ResetRound(EntityBase& owner, int skillTableId);

  std::string GetDesc() const override;
  std::string GetExtendDesc() const override;
  bool ShowDesc() const override { return showDesc; }
  bool IsActingAlready() const override { return HooksOf(*this).IsRegistered<IAttributeAddByValue>(*this); }

  PVE_SAVED(AttributeEffect, showDesc);
};

enum class PropertyAddType { None, Modify, SubtractByValue, SubtractByPercent, AddByValue, AddByPercent };

// How an attribute id is kept: as a stored value, as a modifier of `target`, or not at all.
struct PropertyKind {
  PropertyAddType type = PropertyAddType::None;
  AttributeDefine target = AttributeDefine::None;
};

PropertyKind ClassifyAttribute(AttributeDefine attribute);
Ref<IProperty> CreateProperty(EntityBase& owner, PropertyKind kind, int value);

}  // namespace velmora::pve
