#pragma once

#include <map>
#include <vector>

#include "dungeon/effects/BuffBase.h"
#include "dungeon/traits/TraitBase.h"

// The two buffs that move other effects about, and move them back when they end.
namespace velmora::pve {

// The owner is a sheep: `value` percent of its HP, attack 1, its traits put aside, and no other buff stays on it.
class ChangingSheepState final : public Buff<ChangingSheepState, IAfterBuffAddToEntity, IBeforeBuffRemoveFromEntity> {
 public:
  // Notes the rounds left of each buff, the first of each row id; gives them back to those of the same rows.
  void GetBuffRoundDic(const std::vector<Ref<IBuff>>& list);
  void SetBuffRound(const std::vector<Ref<IBuff>>& list) const;

 private:
  void AfterBuffAddToEntity(EntityBase& entity, IBuff& buff) override;
  void BeforeBuffRemoveFromEntity(EntityBase& entity, IBuff& buff) override;
  // A copy caught by another monster must not take this owner's traits along to give them to itself when it turns back.
  void OnCloned() override {
    traits.clear();
    buffsDic.clear();
  }
  const char* ValueName() const override { return "m_Value"; }
  void Transform(EntityBase& owner);
  void Set(EntityBase& owner, AttributeDefine attribute, int newValue);

  int m_OldHp = 0;
  int m_OldAttack = 0;
  int m_AfterChangeSheepHp = 0;
  // Kept for the save; no rule reads them.
  int currentIndex1 = 0, currentIndex2 = 0, roundExtendCount1 = 0, roundExtendCount2 = 0;
  std::vector<Ref<TraitBase>> traits;
  std::vector<Ref<IBuff>> buffs;
  // Rounds left by buff row id, for a sheep that would hand its buffs back.
  std::map<int, int> buffsDic;
  PVE_SAVED(BuffBase, m_OldHp, m_OldAttack, m_AfterChangeSheepHp, currentIndex1, currentIndex2, roundExtendCount1,
            roundExtendCount2, traits, buffs, buffsDic);
};

// Whenever the owner gains a buff, this one included, it takes up to `value` of the target's helpful effects.
class SpellStealState final : public Buff<SpellStealState, IAfterBuffAddToEntity, IBeforeBuffRemoveFromEntity> {
 public:
  int m_TargetSerialId = 0;

 private:
  void AfterBuffAddToEntity(EntityBase& entity, IBuff& buff) override;
  void BeforeBuffRemoveFromEntity(EntityBase& entity, IBuff& buff) override;
  const char* ValueName() const override { return "m_StealCount"; }
  PVE_SAVED(BuffBase, m_TargetSerialId);
};

}  // namespace velmora::pve
