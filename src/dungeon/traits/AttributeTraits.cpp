// The traits that change attributes by how the run stands. Nothing is stored: each answer is worked out when asked.
#include "dungeon/Rules.h"

namespace velmora::pve {
namespace {

using enum AttributeDefine;

// Each return from death raises an attribute for good, and makes its present modifiers part of it.
class ExperienceTrait final : public Trait<IExperienceTraitAddAttribute> {
  int m_AddValue = 0;
  AttributeDefine m_Attribute{};
  PVE_PARAMS(m_AddValue, m_Attribute);

  void ExperienceTraitAddAttribute(EntityBase& revived) override {
    if (!IsOwner(revived)) return;
    revived.SetAttribute(m_Attribute, revived.GetFinalAttribute(m_Attribute) + m_AddValue);
    Announce(revived);
  }
};

// A bonus for every so many items worn.
class ForgingTrait final : public Trait<IAfterItemAddToEquipment, IAttributeAddByValue> {
  int m_EquipmentCount = 0, m_AddAttackValue = 0;
  AttributeDefine m_Attribute{};
  PVE_PARAMS(m_EquipmentCount, m_AddAttackValue, m_Attribute);

  int GetAttributeAddByValue(EntityBase& entity, AttributeDefine attribute) override {
    if (attribute != m_Attribute || !entity.IsHero() || !IsOwner(entity)) return 0;
    return m_AddAttackValue * DivideOrZero(CountOf(pve->GetHero()->GetEquipmentItems()), m_EquipmentCount);
  }

  void AfterItemAddToEquipment(EntityBase& hero, ItemBase&) override { Announce(hero); }
};

class AllHpRecoveryIncreasedTrait final : public Trait<IAllHpRecoveryIncreased> {
  int m_AddPercent = 0;
  PVE_PARAMS(m_AddPercent);

  int AllHpRecoveryIncreased(EntityBase& entity, int hpValue) override {
    return IsOwner(entity) ? hpValue * m_AddPercent / 100 : 0;
  }
};

class AttributeAddByPercentWithFriendCountInVisionTrait final : public Trait<IAttributeAddByPercent> {
  AttributeDefine m_AttributeDefine{};
  int m_Value = 0;
  PVE_PARAMS(m_AttributeDefine, m_Value);

  // The conditions are tested whichever of the owner's attributes is asked for.
  int GetAttributeAddByPercent(EntityBase& entity, AttributeDefine attribute) override {
    if (attribute != m_AttributeDefine && GetConditions().empty()) return 0;
    if (!IsOwner(entity) || !CheckCondition() || attribute != m_AttributeDefine) return 0;
    return EntityHelper::FriendCoutInVision(entity) * m_Value;
  }
};

// A bonus for every m_LosePercent of the maximum HP that is missing.
class AttributeAddByPercentWithLoseHealthPercentTrait final : public Trait<IAttributeAddByPercent> {
  AttributeDefine m_AttributeDefine{};
  int m_Value = 0, m_LosePercent = 0;
  PVE_PARAMS(m_AttributeDefine, m_Value, m_LosePercent);

  int GetAttributeAddByPercent(EntityBase& entity, AttributeDefine attribute) override {
    if (attribute != m_AttributeDefine || !IsOwner(entity)) return 0;
    const int hpMax = entity.GetFinalAttribute(HPMax);
    const int64_t lost = std::max(0, hpMax - entity.GetFinalAttribute(HP));
    return m_Value * static_cast<int>(DivideOrZero(lost * 10000 / hpMax, m_LosePercent) / 100);
  }
};

// A bonus to one attribute for every so much that modifiers add to another.
class BloodSellerTrait final : public Trait<IAttributeAddByValue> {
  int m_CauseAddValue = 0;
  AttributeDefine m_CauseAtt{}, m_ResultAtt{};
  int m_ResultAddValue = 0;
  PVE_PARAMS(m_CauseAddValue, m_CauseAtt, m_ResultAtt, m_ResultAddValue);

  int GetAttributeAddByValue(EntityBase& entity, AttributeDefine attribute) override {
    if (attribute != m_ResultAtt || !IsOwner(entity)) return 0;
    const int gain = entity.GetFinalAttribute(m_CauseAtt) - entity.GetAttribute(m_CauseAtt);
    Perform(entity);
    return m_ResultAddValue * DivideOrZero(gain, m_CauseAddValue);
  }
};

// A loss for every enemy of the hero. It is all seen from the hero, whoever has the trait.
class ChangeAttributeByEnemyCountTrait final : public Trait<IAttributeSubtractByPercent> {
  AttributeChangeType m_ChangeAttType{};
  TargetType m_TargetType{};
  AttributeDefine m_AttDefine{};
  int m_ChangeValue = 0;
  PVE_PARAMS(m_ChangeAttType, m_TargetType, m_AttDefine, m_ChangeValue);

  int GetAttributeSubtractByPercent(EntityBase& entity, AttributeDefine attribute) override {
    const auto hero = attribute == m_AttDefine ? pve->GetHero() : nullptr;
    if (!hero || !TargetSelector::IsTarget(*pve, m_TargetType, hero->serialId, entity.serialId)) return 0;
    return EntityHelper::EnemyCountInVision(*hero) * m_ChangeValue;
  }
};

// A bonus for every so many entities of one type on the board, in sight or not.
class EntityCountChangeAttributeTrait final : public Trait<IAfterNewEntityAddToPve, IAttributeAddByPercent> {
  EntityType m_EntityType{};
  AttributeDefine m_Attribute{};
  int m_Value = 0, m_EntitiesCount = 0;
  PVE_PARAMS(m_EntityType, m_Attribute, m_Value, m_EntitiesCount);

  int GetAttributeAddByPercent(EntityBase& entity, AttributeDefine attribute) override {
    if (attribute != m_Attribute || !IsOwner(entity)) return 0;
    const auto counts = [&](const auto& other) { return other->GetEntityType() == m_EntityType; };
    return m_Value *
           DivideOrZero(static_cast<int>(std::ranges::count_if(Data().entitiesInBattle, counts)), m_EntitiesCount);
  }

  void AfterNewEntityAddToPve(EntityBase& entity) override {
    if (entity.GetEntityType() == m_EntityType && IsOwner(pve->GetHero().Get())) Announce(entity);
  }
};

// The last three take their numbers from code, and no code gives them any as yet. They apply to whoever is asked about.

class AttributeAddByValueWithEnemyCountInVisionTrait final : public Trait<IAttributeAddByValue> {
  AttributeDefine m_AttributeDefine{};
  int m_Value = 0;
  PVE_SAVED(TraitBase, m_AttributeDefine, m_Value);

  int GetAttributeAddByValue(EntityBase&, AttributeDefine attribute) override {
    const auto owner = attribute == m_AttributeDefine ? GetOwner() : nullptr;
    return owner ? EntityHelper::EnemyCountInVision(*owner) * m_Value : 0;
  }
};

class AttributeAddByPercentWithHpLessThanPercentEffect final : public Trait<IAttributeAddByPercent> {
  AttributeDefine m_AttributeDefine{};
  int m_Value = 0, m_Percent = 0;
  PVE_SAVED(TraitBase, m_AttributeDefine, m_Value, m_Percent);

  bool ReadParams(ParamCells) override { return false; }

  int GetAttributeAddByPercent(EntityBase&, AttributeDefine attribute) override {
    const auto owner = attribute == m_AttributeDefine ? GetOwner() : nullptr;
    if (!owner || !owner->HasAttribute(HP) || !owner->HasAttribute(HPMax)) return 0;
    return int64_t{owner->GetAttribute(HP)} * 100 < int64_t{owner->GetAttribute(HPMax)} * m_Percent ? m_Value : 0;
  }
};

class AttributeAddByPercentWithRoundTrait final : public Trait<IAttributeAddByPercent> {
  AttributeDefine m_AttributeDefine{};
  int m_Value = 0, m_StartRound = 1;
  PVE_SAVED(TraitBase, m_AttributeDefine, m_Value, m_StartRound);

  bool ReadParams(ParamCells) override { return false; }

  int GetAttributeAddByPercent(EntityBase&, AttributeDefine attribute) override {
    return attribute == m_AttributeDefine && GetOwner() ? (Data().currentRound - m_StartRound) * m_Value : 0;
  }
};

}  // namespace

void RegisterAttributeTraits(ClassRegistry& classes) {
  classes.Add<ExperienceTrait, ForgingTrait, AllHpRecoveryIncreasedTrait,
              AttributeAddByPercentWithFriendCountInVisionTrait, AttributeAddByPercentWithLoseHealthPercentTrait,
              BloodSellerTrait, ChangeAttributeByEnemyCountTrait, EntityCountChangeAttributeTrait,
              AttributeAddByValueWithEnemyCountInVisionTrait, AttributeAddByPercentWithHpLessThanPercentEffect,
              AttributeAddByPercentWithRoundTrait>();
}

}  // namespace velmora::pve
