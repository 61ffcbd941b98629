/*
 * Provides the effects that raise or lower attributes in battle, as properties, traits and a timed
 * buff. A layer effect registers with the hooks under its attribute; when asked for that
 * attribute, Answer in the header returns its amount if AttributeEffectReaches agrees.
 * ClassifyAttribute tells how an attribute id is kept, and CreateProperty turns that kind into a
 * property of its owner. An effect must have its attribute before it registers, because
 * registration passes it on.
 */
#include "dungeon/effects/AttributeEffects.h"

#include "dungeon/Rules.h"

namespace velmora::pve {
namespace {

// The plain stored value. CreateOfKind uses it for Modify and also for ids that ClassifyAttribute
// does not know.
class ModifibleProperty final : public IProperty {
 public:
  int GetValue() const override { return m_Value; }
  void SetValue(int value) override { m_Value = value; }

 private:
  int m_Value = 0;
  PVE_SAVED(IProperty, m_Value);
};

// Answer reads m_Value on each query, so SetValue shows in the next answer without registering
// again.
template <class Layer>
class LayerProperty final : public AttributeEffect<IProperty, Layer> {
 public:
  int GetValue() const override { return this->m_Value; }
  void SetValue(int value) override { this->m_Value = value; }
};

template <class Layer>
class LayerTrait final : public AttributeEffect<TraitBase, Layer> {
  // The cells hold the attribute, the amount and the target type, in this order. In the two adding
  // layers the trait's conditions are tested as well, even for an amount of 0.
  bool ReadParams(ParamCells cells) override {
    return ReadCells(cells, this->m_AttributeDefine, this->m_Value, this->m_TargetType);
  }
};

template <class Layer>
Ref<IProperty> CreateModifier(AttributeDefine attribute, TargetType targetType) {
  const auto property = MakeRef<LayerProperty<Layer>>();
  property->m_AttributeDefine = attribute;
  property->m_TargetType = targetType;
  return property;
}

Ref<IProperty> CreateOfKind(PropertyKind kind) {
  switch (kind.type) {
    case PropertyAddType::AddByValue: return CreateModifier<IAttributeAddByValue>(kind.target, TargetType::Self);
    case PropertyAddType::AddByPercent: return CreateModifier<IAttributeAddByPercent>(kind.target, TargetType::Self);
    case PropertyAddType::SubtractByValue:
      // A subtraction is held by the side that causes it and aims at the other.
      // AttackSubtractByValueToEnemy with 3 on a hero answers 3 when an enemy's Attack is asked
      // for, and 0 for the hero's own.
      return CreateModifier<IAttributeSubtractByValue>(kind.target, TargetType::Enemy);
    case PropertyAddType::SubtractByPercent:
      return CreateModifier<IAttributeSubtractByPercent>(kind.target, TargetType::Enemy);
    default: return MakeRef<ModifibleProperty>();
  }
}

}  // namespace

// Reaches nothing once the owner is gone or while it is not in battle. The conditions are null for
// subtractions and for effects that are not traits, so those skip the condition test. The target
// type is judged from the owner's side, not from that of the entity being asked about.
bool AttributeEffectReaches(EffectBase& effect, TraitBase* conditions, TargetType targetType, EntityBase& entity) {
  const auto owner = effect.GetOwner();
  if (!owner || !owner->InBattle() || (conditions && !conditions->CheckCondition())) return false;
  return TargetSelector::IsTarget(*effect.pve, targetType, owner->serialId, entity.serialId);
}

Ref<IProperty> CreateProperty(EntityBase& owner, PropertyKind kind, int value) {
  const auto property = CreateOfKind(kind);
  property->Setup(*owner.pve, owner.serialId);
  property->SetValue(value);
  // Comes last, so that the effect is complete before the hooks can ask it. For an owner that
  // cannot take it yet, the property is built with its value but not registered here.
  if (owner.CanInitProperty()) property->RegistTraitInterface();
  return property;
}

// Splits an id into the layer it belongs to and the attribute it modifies: AttackAddByPercent
// becomes AddByPercent on Attack. CreateOfKind then derives the target type from the layer.
PropertyKind ClassifyAttribute(AttributeDefine attribute) {
  using enum AttributeDefine;
  using Type = PropertyAddType;
  // clang-format off
  switch (attribute) {
    case AncientCoins: case Attack: case Intelligence: case HP: case HPMax: case HitRate: case DodgeRate:
    case DodgeRateMax: case CritRate: case CritRateMax: case Crit: case Attandent6: case PhysicalResistanceIgnoreRate:
    case DodgeIgnoreRate: case BlockRate: case AllAssistSkillRoundAdd: case ShieldEffectAddByPercent:
    case AttandentAllAttributeAddByPercent: case UseSkillStar: case AllWaysToGetExplorationPoints: case HPBeforeDie:
      return {Type::Modify, attribute};

    // These ids are their own target, since no other attribute stands behind them. The percentages
    // among them are themselves plain amounts, which is why they belong to the by-value layer.
    case AllDamageAddByValue: case AllDamageAddByPercent: case PhysicalDamageAddByValue:
    case PhysicalDamageAddByPercent: case MagicDamageAddByPercent: case FireDamageAddByPercent:
    case DirtDamageAddByPercent: case IceDamageAddByPercent: case WindDamageAddByPercent:
    case AllDamageSubtractByPercent: case PhysicalDamageSubtractByPercent: case MagicDamageSubtractByPercent:
    case FireDamageSubtractByPercent: case IceDamageSubtractByPercent: case WindDamageSubtractByPercent:
    case AllEffectAddByPercent: case AllAssistEffectAddByPercent: case AllDamageEffectAddByPercent:
    case AllRecoveryEffectAddByPercent: case FireMagicEffectAddByPercent: case IceMagicEffectAddByPercent:
    case DropRateAdd:
      return {Type::AddByValue, attribute};

    case AttackAddByValue:                        return {Type::AddByValue, Attack};
    case IntelligenceAddByValue:                  return {Type::AddByValue, Intelligence};
    case HPMaxAddByValue:                         return {Type::AddByValue, HPMax};
    case HitRateAddByValue:                       return {Type::AddByValue, HitRate};
    case DodgeRateAddByValue:                     return {Type::AddByValue, DodgeRate};
    case CritRateAddByValue:                      return {Type::AddByValue, CritRate};
    case CritRateMaxAddByValue:                   return {Type::AddByValue, CritRateMax};
    case UseSkillStarAddByValue:                  return {Type::AddByValue, UseSkillStar};
    case AllWaysToGetExplorationPointsAddByValue: return {Type::AddByValue, AllWaysToGetExplorationPoints};
    case BlockRateAddByValue:                     return {Type::AddByValue, BlockRate};
    case DodgeIgnoreRateAddByValue:               return {Type::AddByValue, DodgeIgnoreRate};
    case AttackAddByPercent:                      return {Type::AddByPercent, Attack};
    case HPMaxAddByPercent:                       return {Type::AddByPercent, HPMax};
    case IntelligenceAddByPercent:                return {Type::AddByPercent, Intelligence};
    case HitRateAddByPercent:                     return {Type::AddByPercent, HitRate};
    case CureEffectAddByPercent:                  return {Type::AddByPercent, CureEffectAddByPercent};
    // The ToEnemy ids go to the subtracting layers, which is what makes CreateOfKind aim them at
    // the enemy.
    case AttackSubtractByValueToEnemy:            return {Type::SubtractByValue, Attack};
    case HPSubtractByValueToEnemy:                return {Type::SubtractByValue, HP};
    case AttackSubtractByPercentToEnemy:          return {Type::SubtractByPercent, Attack};
    case HPSubtractByPercentToEnemy:              return {Type::SubtractByPercent, HP};
    // Type None and target None, for an id that is not kept.
    default:                                      return {};
  }
  // clang-format on
}

Ref<AttributeAddByValueBuff> AttributeAddByValueBuff::Create(EntityBase& owner, int buffTableId,
                                                             AttributeDefine attribute, int value, int skillTableId) {
  const auto buff = MakeRef<AttributeAddByValueBuff>();
  buff->Setup(*owner.pve, owner.serialId);
  buff->tableId = buffTableId;
  buff->m_AttributeDefine = attribute;
  buff->m_Value = value;
  buff->m_TargetType = TargetType::Self;
  if (owner.CanInitProperty()) buff->RegistTraitInterface();
  // Needs the run from Setup and the tableId set above, to find the row and to ask the hooks.
  buff->ResetRound(owner, skillTableId);
  return buff;
}

void AttributeAddByValueBuff::ResetRound(EntityBase& owner, int skillTableId) {
  const auto row = TableMgr::GetDataRow<DRBuff>(tableId);
  const int extra = pve->hooks.Sum(&ISkillBuffValidRoundFix::SkillBuffValidRoundFix, owner, skillTableId);
  // Replaces the old checker, so rounds left over are not added. A RoundNum of 3 with hooks that
  // give 1 makes 4 rounds; without a row only the hooks' rounds count.
  m_ValidChecker.emplace(Data(), Data().currentRound, (row ? row->RoundNum : 0) + extra);
}

std::string AttributeAddByValueBuff::GetDesc() const {
  return Describe(m_Value, ActiveRoundsLeft(), EntityHelper::GetAttributeName(m_AttributeDefine));
}

std::string AttributeAddByValueBuff::GetExtendDesc() const {
  const auto row = TableMgr::GetDataRow<DRBuff>(tableId);
  // Without a row or a text key there is nothing to show. Otherwise the rounds left are passed to
  // the row's text.
  return row && !row->UnableDes.key.empty() ? row->UnableDes.GetString(LeftRound()) : "";
}

void RegisterAttributeEffects(ClassRegistry& classes) {
  classes.Add<ModifibleProperty, AttributeAddByValueBuff>();
  // One template yields several classes here, so each instance is registered under a name of its
  // own.
  classes.AddAs<LayerProperty<IAttributeAddByValue>>({"AttributeAddByValueProperty"});
  classes.AddAs<LayerProperty<IAttributeAddByPercent>>({"AttributeAddByPercentProperty"});
  classes.AddAs<LayerProperty<IAttributeSubtractByValue>>({"AttributeSubtractByValueProperty"});
  classes.AddAs<LayerProperty<IAttributeSubtractByPercent>>({"AttributeSubtractByPercentProperty"});
  classes.AddAs<LayerTrait<IAttributeAddByValue>>({"AttributeAddByValueTrait"});
  classes.AddAs<LayerTrait<IAttributeAddByPercent>>({"AttributeAddByPercentTrait"});
  classes.AddAs<LayerTrait<IAttributeSubtractByValue>>({"AttributeSubtractByValueTrait"});
}

}  // namespace velmora::pve
