#pragma once

#include <vector>

#include "dungeon/effects/BuffBase.h"

namespace velmora::pve {

// Takes `value` HP at every round start but the first.
class FiringState final : public Buff<FiringState, IOnStartRound> {
  void OnStartRound(PveData&) override;
  Lasts Duration() const override { return Lasts::ForOneRoundMore; }
  void OnCloned() override { IsCanUse = false; }
  const char* ValueName() const override { return "Value"; }

  bool IsCanUse = false;
  int currentIndex = 0;
  PVE_SAVED(BuffBase, IsCanUse, currentIndex);
};

// Takes `value` HP at every round start, and spreads to one more monster a round.
class PlagueState final : public Buff<PlagueState, IOnStartRound> {
  void OnStartRound(PveData&) override;
  void OnSetup() override { SetInfectivityInit(1); }

  int currentIndex = 0;
  PVE_SAVED(BuffBase, currentIndex);
};

// A state that ends when the run moves past m_Row.
template <class Self>
class RowBoundState : public Buff<Self, IOnStartRound> {
 public:
  int m_Row = 0;
  int currentIndex = 0;

  std::string GetDesc() const override;
  PVE_SAVED(BuffBase, m_Row, currentIndex);

 protected:
  // Takes the state off its owner if the row is behind.
  bool EndIfPassed(EntityBase& owner);
  const char* ValueName() const override { return "m_Value"; }
};

// Takes `value` HP at every round start.
class PoisonCloudState final : public RowBoundState<PoisonCloudState> {
  void OnStartRound(PveData&) override;
};

// Takes back the `value` attack that a scroll lent for one row.
class ChangeAttributeSpecialState final : public RowBoundState<ChangeAttributeSpecialState> {
  void OnStartRound(PveData&) override;
};

// Adds `value` to an attribute, and nobody can strike back at the owner.
class FirstStrikeState final : public Buff<FirstStrikeState, IAttributeAddByValue, ICanSingleEntityStartRound> {
 public:
  AttributeDefine m_AttributeDefine = AttributeDefine::Attack;
  // Kept for the save; no rule reads them.
  int currentIndex1 = 0, currentIndex2 = 0, roundExtendCount1 = 0, roundExtendCount2 = 0;

 private:
  int GetAttributeAddByValue(EntityBase& entity, AttributeDefine attribute) override;
  bool CanSingleEntityStartRound(EntityBase& caster, const UseSkillEvent& use) override;
  const char* ValueName() const override { return "m_Value"; }
  PVE_SAVED(BuffBase, currentIndex1, currentIndex2, roundExtendCount1, roundExtendCount2, m_AttributeDefine);
};

// The owner uses no skill, not even to attack.
class FrozenState final : public Buff<FrozenState, ICanSingleEntityStartRound> {
  bool CanSingleEntityStartRound(EntityBase& caster, const UseSkillEvent&) override { return !IsOwner(caster); }
  std::string GetDesc() const override { return Describe(ActiveRoundsLeft()); }
  const char* ValueName() const override { return nullptr; }

  int currentIndex = 0;
  PVE_SAVED(BuffBase, currentIndex);
};

// The owner takes `value` percent more damage.
class CollapseState final : public Buff<CollapseState, IAfterDamage> {
  void AfterDamage(EntityBase& defender, DamageEvent& hit) override;
  const char* ValueName() const override { return "m_Value"; }

  int currentIndex = 0;
  // The attribute that the skill names; the rule raises damage whatever it is.
  AttributeDefine m_AttributeDefine = AttributeDefine::HP;
  PVE_SAVED(BuffBase, currentIndex, m_AttributeDefine);
};

template <AttributeDefine kAttribute>
class RaisingState final : public Buff<RaisingState<kAttribute>, IAttributeAddByValue> {
  int GetAttributeAddByValue(EntityBase& entity, AttributeDefine attribute) override {
    return attribute == kAttribute && this->IsOwner(entity) ? this->value : 0;
  }

  int currentIndex = 0;
  PVE_SAVED(BuffBase, currentIndex);
};

template <AttributeDefine kAttribute>
class LoweringState final : public Buff<LoweringState<kAttribute>, IAttributeSubtractByValue> {
  int GetAttributeSubtractByValue(EntityBase& entity, AttributeDefine attribute) override {
    return attribute == kAttribute && this->IsOwner(entity) ? this->value : 0;
  }
  // The fog names its strength as the others of its kind do not.
  const char* ValueName() const override { return kAttribute == AttributeDefine::HitRate ? "m_Value" : "value"; }

  int currentIndex = 0;
  PVE_SAVED(BuffBase, currentIndex);
};

using ReducedState = RaisingState<AttributeDefine::AllDamageSubtractByPercent>;
using KulTirasBoss3AddAttackBuff = RaisingState<AttributeDefine::Attack>;
using DamnationState = LoweringState<AttributeDefine::Attack>;
using DenseFogState = LoweringState<AttributeDefine::HitRate>;

// The owner fights for the other side.
class EnchantmentState final : public Buff<EnchantmentState, ICampRedirect> {
  CampDefine CampRedirect(const EntityBase& entity, CampDefine camp) override;
  std::string GetDesc() const override { return Describe(ActiveRoundsLeft()); }
  const char* ValueName() const override { return nullptr; }

  int currentIndex = 0;
  PVE_SAVED(BuffBase, currentIndex);
};

// The owner shares every hit with the hero and the monsters who were in battle when the link was made.
class LifeLinkState final : public Buff<LifeLinkState, IBeforeDamage> {
 public:
  // Those of them who still fight.
  std::vector<int> GetLinkedTargets() const;

 private:
  void OnSetup() override;
  void BeforeDamage(EntityBase& defender, DamageEvent& hit) override;
  std::string GetDesc() const override { return Describe(ActiveRoundsLeft()); }
  const char* ValueName() const override { return nullptr; }

  std::vector<int> m_Entities;
  int currentIndex = 0;
  PVE_SAVED(BuffBase, m_Entities, currentIndex);
};

// Absorbs damage until `value` is used up.
class LifeShieldSkillState final : public Buff<LifeShieldSkillState, IBeforeDamage> {
  Lasts Duration() const override { return Lasts::UntilUsed; }
  void BeforeDamage(EntityBase& defender, DamageEvent& hit) override;
};

// Revives the owner with `value` HP, as often as it takes until the end of that round.
class ResurrectionState final : public Buff<ResurrectionState, ICheckEntityRevive> {
  Lasts Duration() const override { return Lasts::UntilUsed; }
  void CheckEntityRevive(EntityBase& entity) override;
  const char* ValueName() const override { return "m_HpAdd"; }

  int currentIndex = 0;
  PVE_SAVED(BuffBase, currentIndex);
};

// No skill or trait gives any of the remaining four.

// Adds `value` to an attribute of everyone.
class HighAttackState final : public Buff<HighAttackState, IAttributeAddByValue> {
 public:
  AttributeDefine m_AttributeDefine = AttributeDefine::Attack;

 private:
  Lasts Duration() const override { return Lasts::UntilUsed; }
  int GetAttributeAddByValue(EntityBase&, AttributeDefine attribute) override {
    return attribute == m_AttributeDefine && GetOwner() ? value : 0;
  }
  std::string GetDesc() const override { return Describe(ActiveRoundsLeft()); }
  const char* ValueName() const override { return "m_Value"; }

  int currentIndex = 0;
  PVE_SAVED(BuffBase, currentIndex, m_AttributeDefine);
};

class BlessingState final : public Hooked<StateBase, IIsMustHit, IAttributeAddByValue> {
 public:
  AttributeDefine m_AttributeDefine = AttributeDefine::None;
  int m_Value = 0;

 private:
  bool GetIsMustHit(EntityBase&, EntityBase&) override { return true; }
  int GetAttributeAddByValue(EntityBase&, AttributeDefine attribute) override {
    return attribute == m_AttributeDefine && GetOwner() ? m_Value : 0;
  }
  PVE_SAVED(StateBase, m_AttributeDefine, m_Value);
};

class StoneSkinState final : public Hooked<StateBase, IImmunityRateAddByPercent, IOnHurtSubtractByPercent> {
 public:
  int m_HurtSubtractPercent = 0;
  int m_ImmunityRateAddPercent = 0;

 private:
  int GetOnHurtSubtractByPercent(EntityBase&, EntityBase&) override { return m_HurtSubtractPercent; }
  int GetImmunityRateAddByPercent(EntityBase&, EntityBase&) override { return m_ImmunityRateAddPercent; }
  PVE_SAVED(StateBase, m_HurtSubtractPercent, m_ImmunityRateAddPercent);
};

class GravityFieldState final : public Hooked<StateBase, ICanBeatback> {
  bool GetCanBeatback(EntityBase&, EntityBase&) override { return false; }
};

template <class State>
Ref<State> MakeState(EntityBase& owner, BuffCodeType code, int roundNum, int value = 0) {
  const auto state = MakeRef<State>();
  state->Setup(owner, code, roundNum, value);
  return state;
}

}  // namespace velmora::pve
