// The traits that act around a death.
#include "dungeon/Rules.h"
#include "dungeon/effects/States.h"

namespace velmora::pve {
namespace {

using enum AttributeDefine;

// Changes the damage that the owner takes from one kind of attacker with one type of skill.
class ImmortalityTrait final : public Trait<IBeforeDamage> {
  MonsterType m_MonsterType{};
  SkillType m_SkillType{};
  // SubtractByPercent lowers the damage; anything else raises it.
  AttributeChangeType m_ChangeType{};
  int m_ChangeValue = 0;
  PVE_PARAMS(m_MonsterType, m_SkillType, m_ChangeType, m_ChangeValue);

  int GetChangeValue(AttributeChangeType attType, int damageValue) const {
    // Whole numbers, rounded towards zero: 30 percent of 50 is 15, giving 35 or 65, while 30
    // percent of 3 changes nothing.
    const int change = damageValue * m_ChangeValue / 100;
    return attType == AttributeChangeType::SubtractByPercent ? damageValue - change : damageValue + change;
  }

  void BeforeDamage(EntityBase& defender, DamageEvent& hit) override {
    if (!hit.skill || !IsOwner(defender)) return;
    const auto attacker = pve->GetEntity(hit.casterSerialId);
    if (!attacker || attacker->GetMonsterType() != m_MonsterType) return;
    if (EntityHelper::GetSkillType(hit.skill->damageType()) != m_SkillType) return;
    hit.traitType = TraitType::Immortality;
    // A cut of more than 100 percent would turn the damage negative, so it stops at 0.
    hit.damage = std::max(0, GetChangeValue(m_ChangeType, hit.damage));
    Announce(defender);
  }
};

// An enemy whom a skill of one source leaves below a threshold dies, and its death may set off a skill.
class IsMustKillTrait final : public Trait<IIsMustKill, IOnEntityDie> {
  SkillSource m_SkillSource{};
  enum class ValueType { None, Value, Percent } m_ValueType{};
  int m_Value = 0, m_SkillTableId = 0, m_UseSkillRate = 0;
  // Links the two hooks: IsMustKill notes whom it condemned, and OnEntityDie answers only for
  // those. It is saved so that a death still to come is recognised after loading.
  std::vector<int> m_MustKillEntitySerialIds;
  PVE_PARAMS(m_SkillSource, m_ValueType, m_Value, m_SkillTableId, m_UseSkillRate);
  PVE_SAVED(TraitBase, m_MustKillEntitySerialIds);

  // The comparison is strict: with m_Value 20, an HP of 20 is not below. By percent, 15 of 60 HP
  // is 25 and falls under a threshold of 30; the floats keep the division from rounding to 0.
  // ValueType::None never matches.
  bool IsBelowThreshold(EntityBase& entity) const {
    const int hp = entity.GetFinalAttribute(HP);
    const int hpMax = entity.GetFinalAttribute(HPMax);
    if (m_ValueType == ValueType::Value) return hp < m_Value;
    return m_ValueType == ValueType::Percent &&
           static_cast<float>(hp) / static_cast<float>(hpMax) * 100.0f < static_cast<float>(m_Value);
  }

  bool IsMustKill(EntityBase& entity, const AttributeChangeReason& reason) override {
    const auto owner = GetOwner();
    if (!owner || !EntityHelper::IsEnemy(entity, *owner) || reason.skillSource != m_SkillSource ||
        !IsBelowThreshold(entity))
      return false;
    // Only the verdict and the note are made here. The skill waits for OnEntityDie.
    m_MustKillEntitySerialIds.push_back(entity.serialId);
    PopUp();
    pve->Notices().PlayEffect(owner->serialId, entity.serialId, TraitEff());
    return true;
  }

  void OnEntityDie(EntityBase& decedent) override {
    // The note is removed before the roll, so it is used up even when the roll fails. Deaths from
    // other causes leave at the first test and draw nothing.
    if (!RemoveFirst(m_MustKillEntitySerialIds, decedent.serialId) || !Roll(m_UseSkillRate)) return;
    // The owner may be gone by the time the enemy dies, and then no skill is sent.
    if (const auto owner = GetOwner())
      pve->Combat().SendUseSkillEvent(owner->serialId, -1, m_SkillTableId, SkillSource::Trait, tableId);
  }
};

// Gives a fallen owner its full HP back on a successful roll.
class ReviveTrait final : public Trait<ICheckEntityRevive> {
  int m_Rate = 0;
  PVE_PARAMS(m_Rate);

  void CheckEntityRevive(EntityBase& entity) override {
    // HP is tested before the roll, so a living owner draws nothing. It also means that once one
    // such trait has restored HP, another one asked afterwards does not spend a roll.
    if (!IsOwner(entity) || entity.GetFinalAttribute(HP) > 0 || !Roll(m_Rate)) return;
    entity.SetAttribute(HP, entity.GetFinalAttribute(HPMax));
    Announce(entity);
  }
};

// Killing a monster may give a timed bonus, and the first strike with it.
class AddBuffBeforeEntityDieTrait final : public Trait<IBeforeEntityDie> {
  int m_Rate = 0, m_Value = 0;
  AttributeDefine m_AttributeDefine{};
  PVE_PARAMS(m_Rate, m_Value, m_AttributeDefine);

  void BeforeEntityDie(EntityBase* killer, EntityBase& decedent, SkillBase*) override {
    constexpr auto kCode = BuffCodeType::FirstStrikeState;
    // The killer comes as a pointer, so the owner test stands ahead of all that dereferences it.
    // The skill is ignored: a kill without one counts as well.
    if (!IsOwner(killer) || !decedent.IsMonster() || !Roll(m_Rate)) return;
    const int rounds = GlobalInterfaceHelper::GetSkillBuffValidRound(*killer, -1, EnumValue(kCode));
    const auto state = MakeState<FirstStrikeState>(*killer, kCode, rounds, m_Value);
    // The state is completed before it is sent, so whoever receives the event finds the attribute
    // already set.
    state->m_AttributeDefine = m_AttributeDefine;
    pve->Board().SendAddBuffEvent(killer->serialId, state, 0);
    PopUp();
  }
};

// A kill with a skill may raise an attribute by a percentage, for good.
class AddAttributeBeforeEntityDieTrait final : public Trait<IBeforeEntityDie> {
  AttributeDefine m_AttributeDefine{};
  int m_Percent = 0, m_Rate = 0;
  // None stands for any.
  SkillSource m_SkillSource{};
  PVE_PARAMS(m_AttributeDefine, m_Percent, m_Rate, m_SkillSource);

  void BeforeEntityDie(EntityBase* killer, EntityBase&, SkillBase* skill) override {
    // The skill and its source are checked first because CheckCondition may move counters and draw
    // random numbers. Kills that do not qualify must leave both alone.
    if (!skill || (m_SkillSource != SkillSource::None && m_SkillSource != skill->skillSource)) return;
    if (!IsOwner(killer) || !CheckCondition() || !Roll(m_Rate)) return;
    // The change goes straight to the attribute and not through a timed state, so there are no
    // rounds after which it ends. Each further kill that passes sends another one.
    killer->SendChange(m_AttributeDefine, AttributeChangeType::AddByPercent, m_Percent, AttributeChangeReason::Trait());
  }
};

}  // namespace

void RegisterDeathTraits(ClassRegistry& classes) {
  classes.Add<ImmortalityTrait, IsMustKillTrait, ReviveTrait, AddBuffBeforeEntityDieTrait,
              AddAttributeBeforeEntityDieTrait>();
}

}  // namespace velmora::pve
