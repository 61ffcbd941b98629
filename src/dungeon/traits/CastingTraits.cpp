// The traits that make an entity act outside its turn.
//
// What they cast in answer to a skill or a hit is marked as a counterattack, which no trait answers in turn.
#include "dungeon/Rules.h"
#include "dungeon/effects/States.h"
#include "dungeon/save/SavedRounds.h"
#include "dungeon/traits/Repeats.h"

namespace velmora::pve {
namespace {

// Casting and targeting shared by the traits that fire a skill. The hooks that a trait answers are
// the template arguments; as the base class depends on them, its members are reached through
// this->.
template <class... Hook>
class CastingTrait : public Trait<Hook...> {
 protected:
  // The closing true marks the cast as a counterattack. Without it two traits could go on
  // answering each other without end.
  void Counter(const EntityBase& caster, int targetId) {
    this->pve->Combat().SendUseSkillEvent(caster.serialId, targetId, m_SkillTableId, SkillSource::Trait, this->tableId,
                                          true);
  }

  // Leaves the choice of target to the helper and, unlike Counter, passes no counterattack mark.
  void CastAtRandom(EntityBase& caster) {
    EntityHelper::CastAtRandomTarget(caster, m_SkillTableId, SkillSource::Trait, this->tableId);
  }

  // The targets open to the caster before any is chosen, by the target type of the trait's skill
  // and not of the skill being answered.
  std::vector<int> Selectable(const EntityBase& caster) {
    return TargetSelector::GetSelectableTargets(*this->pve, EntityHelper::GetSkillTargetType(m_SkillTableId),
                                                caster.serialId);
  }

  // Starts from a chosen target, where Selectable starts from none.
  std::vector<int> Reached(const EntityBase& caster, int targetId) {
    return TargetSelector::GetTargets(*this->pve, EntityHelper::GetSkillTargetType(m_SkillTableId), caster.serialId,
                                      targetId);
  }

  // At `targetId`, unless the skill reaches several: then at one of them.
  void CounterOneOfReached(const EntityBase& caster, int targetId) {
    // If nothing is reached, nothing is cast. If 4, 7 and 9 are reached, one of the three is
    // picked and only that one is countered.
    const std::vector<int> reached = Reached(caster, targetId);
    if (!reached.empty()) CounterWithSlash(caster, reached.size() > 1 ? this->pve->Pick(reached) : targetId);
  }

  // Of the row's effects only the slash is played on the target.
  void CounterWithSlash(const EntityBase& caster, int targetId) {
    Counter(caster, targetId);
    if (this->TraitEff() == "EFF_PveAttackEffect")
      this->pve->Notices().PlayEffect(caster.serialId, targetId, this->TraitEff());
  }

  // Each subclass names this in its own PVE_PARAMS, and not always at the same place:
  // SelfDetonateTrait and WarRoarTrait put the rate first.
  int m_SkillTableId = 0;
  // Traits that do not list it, such as HeroUseSkillOnStartRoundTrait, never roll and fire
  // whenever their condition holds.
  int m_Rate = 0;
};

// Appended skills are refused as well as counterattacks, so that a follow-up cannot set off
// further follow-ups.
bool CanBeAnswered(const SkillBase& skill, bool isCounterAttack) { return !skill.isAppendSkill && !isCounterAttack; }

// Follows up a skill of the owner, or of its friends, a limited number of times a round.
class FollowUpTrait : public CastingTrait<IAfterUseSkill> {
 protected:
  // Asked only when m_ContainFriend is 1, and then it decides about the owner too:
  // UseSkillAfterNormalAttackTrait uses this to leave the owner out.
  virtual bool IsAlly(const EntityBase& caster, const EntityBase& owner) const = 0;
  // Called once for each repeat, so it may run several times for one skill.
  virtual void FollowUp(const EntityBase& owner, int defenderId) = 0;
  // Called once after all repeats, whether or not FollowUp found anyone to cast at.
  virtual void Finish() { PopUp(); }

  int m_TotalCountOnce = 0;
  // None stands for any.
  SkillSource m_SkillSource{};
  // With 1 the casters accepted by IsAlly count; with any other value only the owner does.
  int m_ContainFriend = 0;
  // With 0 or less the trait never fires, as the count starts at 0 and must be below this.
  int m_ActiveCountOneRound = 0;

 private:
  void AfterUseSkill(EntityBase& caster, SkillBase& skill, int defenderId, bool isCounterAttack) final {
    const auto owner = GetOwner();
    if (!owner || !CanBeAnswered(skill, isCounterAttack)) return;
    // The exchange stores the current round and returns the one stored before. If they differ,
    // this is the first skill seen in a new round, and the count starts again. With a limit of 2,
    // two firings in round 3 block a third, and the first skill of round 4 sets the count back to
    // 0.
    if (std::exchange(m_LastRound, Data().currentRound) != Data().currentRound) m_ActiveCount = 0;
    const bool isSubject = m_ContainFriend == 1 ? IsAlly(caster, *owner) : owner == &caster;
    if (!isSubject || !CheckCondition() || m_ActiveCount >= m_ActiveCountOneRound) return;
    // The roll stands last, so chance is consulted only when nothing else rules the follow-up out.
    if ((m_SkillSource != SkillSource::None && m_SkillSource != skill.skillSource) || !Roll(m_Rate)) return;
    for (int i = 0, times = Repeats(m_TotalCountOnce); i < times; ++i) FollowUp(*owner, defenderId);
    // Counts firings, not casts: if Repeats gives 3, the three follow-ups use up one of the
    // round's firings.
    ++m_ActiveCount;
    Finish();
  }

  int m_LastRound = 0;
  int m_ActiveCount = 0;
  // Both are saved, so that loading in the middle of a round does not give back firings already
  // used.
  PVE_SAVED(TraitBase, m_LastRound, m_ActiveCount);
};

// Casts at others than the one attacked.
class AppendSkillAfterAttackTrait final : public FollowUpTrait {
  int m_TargetNum = 0;
  PVE_PARAMS(m_SkillTableId, m_Rate, m_TotalCountOnce, m_SkillSource, m_ContainFriend, m_ActiveCountOneRound,
             m_TargetNum);

  bool IsAlly(const EntityBase& caster, const EntityBase& owner) const override {
    return EntityHelper::IsFriend(caster, owner);
  }

  // Its tip is shown when the text, rather than the key, is not empty.
  void Finish() override {
    const auto row = config();
    const auto owner = GetOwner();
    // A missing row or an empty key leaves the tip empty, and nothing is sent.
    const std::string tip = row && !row->TraitPopupTips.key.empty() ? row->TraitPopupTips.GetString() : "";
    if (owner && !tip.empty()) pve->Notices().SendHeroPopTipsClientEvent(*owner, tip);
  }

  void FollowUp(const EntityBase& owner, int defenderId) override {
    std::vector<int> others = Selectable(owner);
    // The attacked entity is removed before the limit applies, so it takes up no place. With
    // m_TargetNum 2, selectable targets 5, 8 and 9 and defender 5, the skill is cast at 8 and 9.
    // Targets are taken in list order, without a draw.
    std::erase(others, defenderId);
    for (int i = 0; i < std::min(m_TargetNum, CountOf(others)); ++i) {
      Counter(owner, others[i]);
      pve->Notices().PlayEffect(owner.serialId, others[i], TraitEff());
    }
  }
};

// Casts at the one attacked.
class UseSkillAfterNormalAttackTrait final : public FollowUpTrait {
  PVE_PARAMS(m_SkillTableId, m_Rate, m_TotalCountOnce, m_SkillSource, m_ContainFriend, m_ActiveCountOneRound);

  bool IsAlly(const EntityBase& caster, const EntityBase& owner) const override {
    return &caster != &owner && EntityHelper::IsFriend(caster, owner);
  }

  void FollowUp(const EntityBase& owner, int defenderId) override { CounterOneOfReached(owner, defenderId); }

  // The whirlwind sweeps the whole board.
  void Finish() override {
    PopUp();
    if (TraitEff() == "EFF_DaFengChe") pve->Notices().PlayEffect(pve->serialId, pve->serialId, TraitEff());
  }
};

// Follows the owner's skills of one effect type with another, which it also strengthens.
class AppendSkillAfterAttackBySkillEffectTrait final
    : public CastingTrait<IAfterUseSkill, ISpecialSkillEffectAddPercent> {
  SkillEffectType m_SkillEffectType{};
  int m_AddPercent = 0;
  PVE_PARAMS(m_SkillTableId, m_Rate, m_SkillEffectType, m_AddPercent);

  void AfterUseSkill(EntityBase& caster, SkillBase& skill, int defenderId, bool isCounterAttack) override {
    if (!CanBeAnswered(skill, isCounterAttack) || !IsOwner(caster) || !CheckCondition()) return;
    if (skill.skillEffectType() != m_SkillEffectType || !Roll(m_Rate)) return;
    const std::vector<int> targets = Reached(caster, defenderId);
    // The first entity reached is taken, not a picked one. The event is sent directly because
    // Counter would pass the trait's table id where this passes -1; it is still marked as a
    // counterattack.
    if (!targets.empty())
      pve->Combat().SendUseSkillEvent(caster.serialId, targets.front(), m_SkillTableId, SkillSource::Trait, -1, true);
  }

  int SpecialSkillEffectAddPercent(EntityBase& caster, SkillType, SkillEffectType, TargetType,
                                   int skillTableId) override {
    // Goes by the skill's id, so the bonus also counts when the owner uses that skill without this
    // trait having cast it.
    return skillTableId == m_SkillTableId && IsOwner(caster) && CheckCondition() ? m_AddPercent : 0;
  }
};

// A friend who uses a skill casts this one too, at the same defender.
class FriendAppendSkillTrait final : public CastingTrait<IAfterUseSkill> {
  PVE_PARAMS(m_SkillTableId, m_Rate);

  void AfterUseSkill(EntityBase& caster, SkillBase& skill, int defenderId, bool isCounterAttack) override {
    const auto owner = GetOwner();
    // An owner who is not in battle lends its friends nothing.
    if (!CanBeAnswered(skill, isCounterAttack) || !owner || !owner->InBattle()) return;
    if (!EntityHelper::IsFriend(caster, *owner) || !CheckCondition() || !Roll(m_Rate)) return;
    Counter(caster, defenderId);
    PopUp();
  }
};

// The owner strikes back.
class AppendSkillAfterDamageTrait final : public CastingTrait<IAfterDamage> {
  int m_TotalCountOnce = 0;
  PVE_PARAMS(m_SkillTableId, m_Rate, m_TotalCountOnce);

  void AfterDamage(EntityBase& defender, DamageEvent& hit) override {
    if (!IsOwner(defender) || !CheckCondition()) return;
    // Answering counterattacks would let two owners of this trait strike back at each other
    // without end.
    if (hit.appendDamage || hit.isAntiInjury || hit.isCounterattack || !Roll(m_Rate)) return;
    for (int i = 0, times = Repeats(m_TotalCountOnce); i < times; ++i) Counter(defender, hit.casterSerialId);
    PopUp();
    pve->Notices().PlayEffect(OwnerSerialId, hit.casterSerialId, TraitEff());
  }
};

// The victim is still in battle, and may be the one picked.
class UseSKillAfterKillEntityTrait final : public CastingTrait<IBeforeEntityDie> {
  PVE_PARAMS(m_SkillTableId, m_Rate);

  void BeforeEntityDie(EntityBase* killer, EntityBase&, SkillBase*) override {
    // The order of the tests matters: killer is dereferenced only after IsOwner has accepted it.
    if (IsOwner(killer) && CheckCondition() && Roll(m_Rate)) CastAtRandom(*killer);
  }
};

// The dying owner's last act. It has to use the hook before death, because the owner itself is the
// caster.
class UseSkillBeforeEntityDieTrait final : public CastingTrait<IBeforeEntityDie> {
  PVE_PARAMS(m_SkillTableId, m_Rate);

  void BeforeEntityDie(EntityBase*, EntityBase& decedent, SkillBase*) override {
    if (IsOwner(decedent) && CheckCondition() && Roll(m_Rate)) CastAtRandom(decedent);
  }
};

class SummonEntityAfterKillEntityTrait final : public Trait<IAfterEntityDie> {
  int m_EntityTableId = 0, m_Rate = 0;
  AddEntityPosition m_EntityPosition{};
  PVE_PARAMS(m_EntityTableId, m_Rate, m_EntityPosition);

  void AfterEntityDie(EntityBase* killer, EntityBase&, SkillBase*) override {
    if (!IsOwner(killer) || !CheckCondition() || !Roll(m_Rate)) return;
    // No skill stands behind this newcomer, so the skill id is -1 and the trait's own table id is
    // passed after it.
    pve->Board().SendAddEntityInBattle(EntitySetupParam(*pve, m_EntityTableId), m_EntityPosition, -1, tableId);
  }
};

class HeroUseSkillOnStartRoundTrait final : public CastingTrait<IOnHeroStartRound> {
  PVE_PARAMS(m_SkillTableId);

  void OnHeroStartRound(EntityBase& hero) override {
    if (IsOwner(hero) && CheckCondition()) CastAtRandom(hero);
  }
};

// What monsters and attendants do on their turn. A boss makes a show of it first.
class UseSkillOnSingleEntityStartRoundTrait final : public CastingTrait<IOnSingleEntityStartRound> {
  // After so many firings the trait is gone; 0 for never.
  int ReleaseNum = 0;
  int m_Index = 0;
  PVE_PARAMS(m_SkillTableId, ReleaseNum);

  void Fields(Archive& archive) override {
    TraitBase::Fields(archive);
    // Saved so that a trait with limited firings does not start afresh after loading.
    PVE_VISIT(archive, m_Index);
    KeepRounds(archive, m_Index);
  }

  void OnSingleEntityStartRound(EntityBase& entity) override {
    if (!IsOwner(entity) || !CheckCondition()) return;
    if (entity.IsBoss() && !EntityHelper::IsEntityHaveState<FrozenState>(entity)) {
      // Only the event is sent here, with the ids of the skill and the trait; no cast is made on
      // this path. A frozen boss takes the other branch and casts at once.
      pve->FireEvent(BossSkillEffectClientEvent{entity.serialId, m_SkillTableId, tableId});
    } else {
      CastAtRandom(entity);
    }
    // A saved count may already be past the last firing.
    if (ReleaseNum > 0 && ++m_Index >= ReleaseNum) entity.RemoveTrait(*this);
  }
};

// Casts at everyone selectable, then takes away the owner's whole HP.
class SelfDetonateTrait final : public CastingTrait<IOnSingleEntityStartRound> {
  int m_Count = 0;
  PVE_PARAMS(m_Rate, m_SkillTableId, m_Count);

  void OnSingleEntityStartRound(EntityBase& entity) override {
    if (!IsOwner(entity) || !CheckCondition() || !Roll(m_Rate)) return;
    for (int i = 0, times = Repeats(m_Count); i < times; ++i) {
      // Each target gets a cast of its own in every repeat: two repeats with three targets make
      // six casts.
      for (const int target : Selectable(entity)) CounterWithSlash(entity, target);
    }
    // Sent after the casts, which need the owner as their caster. The amount is the HP the owner
    // has at this moment, so 340 HP means a loss of 340.
    const int hp = entity.GetFinalAttribute(AttributeDefine::HP);
    entity.SendChange(AttributeDefine::HP, AttributeChangeType::SubtractByValue, hp, AttributeChangeReason::Trait());
  }
};

// When the owner's card is turned face up.
class WarRoarTrait final : public CastingTrait<IRotateCard> {
  int m_Count = 0;
  PVE_PARAMS(m_Rate, m_SkillTableId, m_Count);

  void RotateCard(EntityBase& entity) override {
    if (!IsOwner(entity) || !Roll(m_Rate)) return;
    // The target is worked out anew for each repeat, so repeats may strike different entities.
    for (int i = 0, times = Repeats(m_Count); i < times; ++i) CounterOneOfReached(entity, entity.serialId);
  }
};

// May stop a counterattack on the owner.
class WarriorTrait final : public Trait<ICanSingleEntityStartRound> {
  int m_Rate = 0;
  PVE_PARAMS(m_Rate);

  bool CanSingleEntityStartRound(EntityBase&, const UseSkillEvent& use) override {
    const auto target = pve->GetEntity(use.denfenderSerialId);
    // True lets the skill go ahead. Ordinary skills and those aimed at others pass without a roll.
    if (!use.isCounterAttack || !IsOwner(target.Get()) || !Roll(m_Rate)) return true;
    Announce(*target);
    return false;
  }
};

// Gives skills of one kind more targets, whoever casts them, and makes the owner's stronger.
class MultipleCastingTrait final : public Trait<IAfterSelectCastTargets, ISpecialSkillEffectAddPercent> {
  SkillType m_SkillType{};
  SkillEffectType m_SkillEffectType{};
  TargetType m_TargetType{};
  int m_TargetNumAdd = 0, m_Rate = 0, m_DamageAdd = 0;
  PVE_PARAMS(m_SkillType, m_SkillEffectType, m_TargetType, m_TargetNumAdd, m_Rate, m_DamageAdd);

  // All three must agree; unlike a SkillSource of None in FollowUpTrait, no value here stands for
  // any.
  bool Matches(SkillType skillType, SkillEffectType effectType, TargetType targetType) const {
    return skillType == m_SkillType && effectType == m_SkillEffectType && targetType == m_TargetType;
  }

  void AfterSelectCastTargets(SkillBase& skill, int, std::vector<int>& targets) override {
    if (!Matches(EntityHelper::GetSkillType(skill.damageType()), skill.skillEffectType(), skill.targetType()) ||
        !Roll(m_Rate))
      return;
    // The extra targets are enemies as seen from the skill's caster, whatever the skill's own
    // target type, so casterSerialId must have been set.
    auto candidates = TargetSelector::GetSelectableTargets(*pve, TargetType::AllEmenies, skill.casterSerialId);
    std::erase_if(candidates, [&](int id) { return Contains(targets, id); });
    // Ends early when the candidates run out: with m_TargetNumAdd 3 and two enemies left, two are
    // added. Each one picked is struck off, so no target is added twice.
    for (int i = 0; i < m_TargetNumAdd && !candidates.empty(); ++i) {
      targets.push_back(pve->Pick(candidates));
      std::erase(candidates, targets.back());
    }
  }

  int SpecialSkillEffectAddPercent(EntityBase& caster, SkillType skillType, SkillEffectType effectType,
                                   TargetType targetType, int) override {
    // Needs no roll, so the owner's bonus holds even when the extra targets were not granted.
    return Matches(skillType, effectType, targetType) && IsOwner(caster) ? m_DamageAdd : 0;
  }
};

}  // namespace

void RegisterCastingTraits(ClassRegistry& classes) {
  // A new trait class must be added to this list before the registry knows it.
  classes.Add<AppendSkillAfterAttackTrait, UseSkillAfterNormalAttackTrait, AppendSkillAfterAttackBySkillEffectTrait,
              FriendAppendSkillTrait, AppendSkillAfterDamageTrait, UseSKillAfterKillEntityTrait,
              UseSkillBeforeEntityDieTrait, SummonEntityAfterKillEntityTrait, HeroUseSkillOnStartRoundTrait,
              UseSkillOnSingleEntityStartRoundTrait, SelfDetonateTrait, WarRoarTrait, WarriorTrait,
              MultipleCastingTrait>();
}

}  // namespace velmora::pve
