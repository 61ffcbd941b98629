// The traits that change a skill's level, its cooldown or the rounds of its buff.
#include "dungeon/Rules.h"

namespace velmora::pve {
namespace {

// Ids of 0 or less give null without a table lookup. The callers also pass on null as "no change".
Ptr<const DRPveskill> SkillRow(int skillTableId) {
  return skillTableId > 0 ? TableMgr::GetDataRow<DRPveskill>(skillTableId) : nullptr;
}

class SkillLevelAddTrait final : public Trait<IOnGetSkillLevelAdd> {
  // Everyone's, the monsters' too.
  static constexpr int kEverySkill = -1;

  int m_SkillTableId = 0, m_LevelAdd = 0;
  PVE_PARAMS(m_SkillTableId, m_LevelAdd);

  int OnGetSkillLevelAdd(EntityBase& caster, int skillTableId) override {
    // With kEverySkill the owner is not tested at all, so an m_LevelAdd of 2 goes to whoever
    // casts. With a real skill id, only the owner's casts of that very skill gain it.
    return m_SkillTableId == kEverySkill || (skillTableId == m_SkillTableId && IsOwner(caster)) ? m_LevelAdd : 0;
  }
};

// No rule has a cooldown, so these two change nothing in play.

class ReducePublicCDTrait final : public Trait<IOnCalculateSkillPublicCD> {
  SkillType m_SkillType{};
  int m_Value = 0;
  PVE_PARAMS(m_SkillType, m_Value);

  int OnCalculateSkillPublicCD(EntityBase& entity, int skillTableId) override {
    const auto skill = IsOwner(entity) ? SkillRow(skillTableId) : nullptr;
    // The row holds a damage type, which is first mapped to its SkillType and then compared. The
    // result is a difference, so an m_Value of 2 gives -2.
    return skill && EntityHelper::GetSkillType(static_cast<DamageType>(skill->Type)) == m_SkillType ? -m_Value : 0;
  }
};

class ReduceSingleCDTrait final : public Trait<IOnCalculateSkillSingleCD> {
  DamageType m_DamageType{};
  int m_Value = 0;
  PVE_PARAMS(m_DamageType, m_Value);

  int OnCalculateSkillSingleCD(EntityBase& entity, int skillTableId) override {
    const auto skill = IsOwner(entity) ? SkillRow(skillTableId) : nullptr;
    // Narrower than the public cooldown above: the row's own damage type must match, without the
    // mapping to a SkillType.
    return skill && skill->Type == EnumValue(m_DamageType) ? -m_Value : 0;
  }
};

class SkillBuffValidRoundFixTrait final : public Trait<ISkillBuffValidRoundFix> {
  int m_SkillEffectType = 0, m_Value = 0, m_Rate = 0;
  PVE_PARAMS(m_SkillEffectType, m_Value, m_Rate);

  int SkillBuffValidRoundFix(EntityBase& entity, int skillTableId) override {
    // The roll and the conditions come before the skill is looked at. A skill with another effect
    // type therefore still moves the random stream, and may move the conditions' counters. A
    // missed roll leaves the conditions untested.
    if (!IsOwner(entity) || !Roll(m_Rate) || !CheckCondition()) return 0;
    const auto skill = SkillRow(skillTableId);
    return skill && skill->SkillEffectType == m_SkillEffectType ? m_Value : 0;
  }
};

// The periodic traits of the owner's enemies wait longer.
class AddMonsterCDTrait final : public Trait<IOnAttendantAddMonsterCD> {
  int m_Value = 0;
  PVE_PARAMS(m_Value);

  int OnAttendantAddMonsterCD(EntityBase& entity) override {
    // The entity asked about is the one that waits, not the trait's owner, so the owner is fetched
    // to compare sides. Without an owner nothing is added.
    const auto owner = GetOwner();
    return owner && EntityHelper::IsEnemy(entity, *owner) ? m_Value : 0;
  }
};

}  // namespace

// A trait class added above stays out of reach of other code until it is listed here.
void RegisterSkillNumberTraits(ClassRegistry& classes) {
  classes.Add<SkillLevelAddTrait, ReducePublicCDTrait, ReduceSingleCDTrait, SkillBuffValidRoundFixTrait,
              AddMonsterCDTrait>();
}

}  // namespace velmora::pve
