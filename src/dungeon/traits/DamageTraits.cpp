// The traits that act on single hits.
#include "dungeon/Rules.h"
#include "dungeon/effects/States.h"

namespace velmora::pve {
namespace {

using enum AttributeDefine;

void RaiseByPercent(DamageEvent& hit, int percent) { hit.damage += hit.damage * percent / 100; }

// The owner hits monsters of one rank harder.
class DragonKillingTrait final : public Trait<IDragonKillingTraitAddDamage> {
  MonsterType m_MonsterType{};
  int m_AddPercentValue = 0;
  PVE_PARAMS(m_MonsterType, m_AddPercentValue);

  void DragonKillingTraitAddDamage(EntityBase& caster, DamageEvent& hit) override {
    if (!IsOwner(caster) || pve->GetEntity(hit.defenderSerialId)->GetMonsterType() != m_MonsterType) return;
    RaiseByPercent(hit, m_AddPercentValue);
    Announce(caster);
  }
};

// Anyone's hit is harder on a defender who carries a certain buff.
class AttackBuffTargetIncreaseInjuryTrait final : public Trait<IAfterDamage> {
  TargetType m_TargetType{};
  SKillEffectSubType m_SKillEffectSubType{};
  int m_DebuffId = 0;
  SkillType m_SkillType{};
  int m_PercentValue = 0;
  PVE_PARAMS(m_TargetType, m_SKillEffectSubType, m_DebuffId, m_SkillType, m_PercentValue);

  bool Qualifies(const EntityBase& hero, const EntityBase& defender) const {
    switch (m_TargetType) {
      case TargetType::Boss: return defender.IsBoss();
      case TargetType::Elite: return defender.GetMonsterType() == MonsterType::Elite;
      case TargetType::Monster: return defender.GetMonsterType() == MonsterType::Normal;
      case TargetType::AllEmenies: return EntityHelper::IsEnemy(hero, defender);
      default: return false;
    }
  }

  // It is all seen from the hero, so without one on the board nothing changes.
  void AfterDamage(EntityBase& defender, DamageEvent& hit) override {
    const auto hero = pve->GetHero();
    if (!hero || !defender.Buffs().IsHaveBuffById(m_DebuffId) ||
        EntityHelper::GetSkillType(hit.damageType) != m_SkillType || !Qualifies(*hero, defender))
      return;
    if (!TargetSelector::GetSelectableTargets(*pve, m_TargetType, hero->serialId).empty())
      RaiseByPercent(hit, m_PercentValue);
  }
};

// Hits of one school are harder on everyone but the owner, and a new row may bring its scrolls.
class MagicMasterTrait final : public Trait<IAfterDamage, IOnGenerateRowPveBattleData> {
  int m_AddValue = 0;
  HandleScrollType m_HandleScrollType{};
  DamageType m_DamageType{};
  int m_TableId = 0, m_Rate = 0, m_Count = 0;
  SkillEffectType m_SkillEffectType{};
  PVE_PARAMS(m_AddValue, m_HandleScrollType, m_DamageType, m_TableId, m_Rate, m_Count, m_SkillEffectType);

  void AfterDamage(EntityBase& defender, DamageEvent& hit) override {
    if (!hit.skill || hit.damageType != m_DamageType || hit.skill->skillEffectType() != m_SkillEffectType) return;
    if (const auto owner = GetOwner(); !owner || owner == &defender) return;
    RaiseByPercent(hit, m_AddValue);
    Announce(defender);
  }

  void OnGenerateRowPveBattleData(PveData&) override {
    if (CheckCondition() && Roll(m_Rate)) Give(m_TableId, m_Count);
  }
};

// The owner takes the hero's hits for as long as its HP last.
class EarthElementalAbsorbTrait final : public Trait<IBeforeDamage> {
  void BeforeDamage(EntityBase& defender, DamageEvent& hit) override {
    const auto owner = GetOwner();
    if (!owner || !defender.IsHero() || !CheckCondition()) return;
    const int hp = owner->GetFinalAttribute(HP);
    if (hp < 1) return;
    const int absorbed = std::min(hp, hit.damage);
    hit.damage -= absorbed;
    owner->SendChange(HP, AttributeChangeType::SubtractByValue, absorbed, AttributeChangeReason::Trait(), true);
  }
};

// Heals by the owner's attack, even if the hit then misses.
class BloodSuckingTrait final : public Trait<IBloodSuckingTraitRecoverHp> {
  int m_Rate = 0;
  PVE_PARAMS(m_Rate);

  void BloodSuckingTraitRecoverHp(EntityBase& caster) override {
    if (!IsOwner(caster) || !Roll(m_Rate)) return;
    Raise(caster, HP, caster.GetFinalAttribute(Attack));
    Perform(caster);
  }
};

// Heals by a share of a hit taken, before the hit itself costs HP.
class DamageToHpTrait final : public Trait<IAfterDamage> {
  int m_Value = 0, m_Rate = 100;
  PVE_PARAMS(m_Value, m_Rate);

  void AfterDamage(EntityBase& defender, DamageEvent& hit) override {
    if (!IsOwner(defender) || !Roll(m_Rate) || !defender.HasAttribute(HPMax)) return;
    if (const int heal = hit.damage * m_Value / 100; heal > 0) Raise(defender, HP, heal);
  }
};

// Heals by a share of a hit dealt.
class AttackAbsorbedDamageTurnHpTrait final : public Trait<IAttackAbsorbedDamageTurnHp> {
  int m_Rate = 0, m_HpPercent = 0;
  PVE_PARAMS(m_Rate, m_HpPercent);

  void AttackAbsorbedDamageTurnHp(EntityBase& caster, DamageEvent& hit) override {
    if (IsOwner(caster) && Roll(m_Rate)) Raise(caster, HP, hit.damage * m_HpPercent / 100);
  }
};

// The owner's hits of one damage type may freeze.
class AddStateAfterDamageTrait final : public Trait<IAfterDamage> {
  DamageType m_DamageType{};
  int m_Rate = 0;
  PVE_PARAMS(m_DamageType, m_Rate);

  void AfterDamage(EntityBase& defender, DamageEvent& hit) override {
    constexpr auto kCode = BuffCodeType::FrozenStateBuff;
    const auto caster = pve->GetEntity(hit.casterSerialId);
    if (!IsOwner(caster.Get()) || !CheckCondition() || hit.damageType != m_DamageType || !Roll(m_Rate)) return;
    const int rounds = GlobalInterfaceHelper::GetSkillBuffValidRound(*caster, -1, EnumValue(kCode));
    pve->Board().SendAddBuffEvent(defender.serialId, MakeState<FrozenState>(defender, kCode, rounds), 0);
  }
};

// The shielded hero throws a little of each hit back at the attacker, and at further monsters up to damageCount in all.
class ShieldAntiInjuryTrait final : public Trait<IShieldAntiInjuryTrait> {
  int damagePercent = 0, damageCount = 0;
  PVE_PARAMS(damagePercent, damageCount);

  void AntiInjury(EntityBase& attacker, int attack) override {
    const int64_t share =
        int64_t{std::max(0, attack)} * std::max(0, 100 + damagePercent) / PveDefine::PercentDefineSqrt;
    std::vector<int> targets = {attacker.serialId};
    for (const auto& monster : EntityHelper::GetMonstersInBattle(Data())) {
      if (monster != &attacker && CountOf(targets) < damageCount) targets.push_back(monster->serialId);
    }
    for (const int target : targets) {
      pve->FireEvent(DamageEvent{.casterSerialId = pve->GetHeroSerialId(),
                                 .defenderSerialId = target,
                                 .damage = std::max(1, static_cast<int>(share)),
                                 .isAntiInjury = true});
    }
  }
};

// A shielded owner takes a multiple of each hit straight off its enemies' HP, the attacker's first.
class InjuryResilienceAfterDamageTrait final : public Trait<IAfterDamage> {
  int m_Rate = 0, m_Percent = 0, m_TargetsCount = 0;
  PVE_PARAMS(m_Rate, m_Percent, m_TargetsCount);

  void AfterDamage(EntityBase& defender, DamageEvent& hit) override {
    if (!IsOwner(defender) || !CheckCondition() || !Roll(m_Rate)) return;
    if (!EntityHelper::IsEntityHaveSKillEffectSubType(defender, SKillEffectSubType::Shield)) return;
    auto enemies = TargetSelector::GetSelectableTargets(*pve, TargetType::AllEmenies, defender.serialId);
    if (const int attacker = IndexOf(enemies, hit.casterSerialId); attacker > 0)
      std::swap(enemies[0], enemies[attacker]);
    for (int i = 0; i < std::min(m_TargetsCount, CountOf(enemies)); ++i) {
      pve->Combat().SendAttributeChangeEvent(enemies[i], defender.serialId, HP, hit.rawDamage * m_Percent,
                                             AttributeChangeType::SubtractByValue, AttributeChangeReason::Trait(),
                                             true);
    }
  }
};

// The owner's skills on all enemies gain with every enemy beyond m_TargetCount.
class GroupAttackIncreaseDamageTrait final : public Trait<IGroupAttackIncreaseDamage> {
  int m_TargetCount = 0, m_AddPercent = 0;
  PVE_PARAMS(m_TargetCount, m_AddPercent);

  int GroupAttackIncreaseDamage(EntityBase& caster, TargetType targetType) override {
    if (targetType != TargetType::AllEmenies || !IsOwner(caster)) return 0;
    const int enemies = EntityHelper::EnemyCountInVision(caster);
    return enemies == 0 ? 0 : std::max(0, enemies - m_TargetCount) * m_AddPercent;
  }
};

// The buffs of anyone's skills of one effect type are infective.
class InfectionTrait final : public Trait<IInfectTrait> {
  int skillType = 0, infectCount = 0;
  PVE_PARAMS(skillType, infectCount);

  void SetBuffInfectTrait(int skillTableId, BuffBase& buff) override {
    const auto skill = TableMgr::GetDataRow<DRPveskill>(skillTableId);
    if (skill && skill->SkillEffectType == skillType) buff.SetInfectivityInit(infectCount);
  }
};

// No rule asks these three. They exist so that rows may name them.

class OnHurtSubtractByPercentTrait final : public Trait<IOnHurtSubtractByPercent> {
  int GetOnHurtSubtractByPercent(EntityBase&, EntityBase&) override { return 0; }
};

class OnHurtSubtractByValueTrait final : public Trait<IOnHurtSubtractByValue> {
  int GetOnHurtSubtractByValue(EntityBase&, EntityBase&) override { return 0; }
};

class OnHurtValueCalculatedEffect final : public Trait<IOnHurtToFixedValue> {
  int GetOnHurtToFixedValue(EntityBase&, EntityBase&) override { return 0; }
};

}  // namespace

void RegisterDamageTraits(ClassRegistry& classes) {
  classes.Add<DragonKillingTrait, AttackBuffTargetIncreaseInjuryTrait, MagicMasterTrait, EarthElementalAbsorbTrait,
              BloodSuckingTrait, DamageToHpTrait, AttackAbsorbedDamageTurnHpTrait, AddStateAfterDamageTrait,
              ShieldAntiInjuryTrait, InjuryResilienceAfterDamageTrait, GroupAttackIncreaseDamageTrait, InfectionTrait,
              OnHurtSubtractByPercentTrait, OnHurtSubtractByValueTrait, OnHurtValueCalculatedEffect>();
}

}  // namespace velmora::pve
