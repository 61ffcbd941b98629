#pragma once

#include <vector>

#include "pve/core/effects/BuffBase.h"
#include "pve/core/traits/TraitBase.h"

// The two buffs that move other effects about, and move them back when they end.
namespace velmora::pve {

// The owner is a sheep: `value` percent of its HP, attack 1, its traits put aside, and no other buff stays on it.
class ChangingSheepState final : public Buff<ChangingSheepState, IAfterBuffAddToEntity, IBeforeBuffRemoveFromEntity> {
  void AfterBuffAddToEntity(EntityBase& entity, IBuff& buff) override;
  void BeforeBuffRemoveFromEntity(EntityBase& entity, IBuff& buff) override;
  void OnCloned() override { traits.clear(); }
  void Transform(EntityBase& owner);
  void Set(EntityBase& owner, AttributeDefine attribute, int newValue);

  int m_OldHp = 0;
  int m_OldAttack = 0;
  int m_AfterChangeSheepHp = 0;
  std::vector<Ref<TraitBase>> traits;
  PVE_SAVED(BuffBase, m_OldHp, m_OldAttack, m_AfterChangeSheepHp, traits);
};

// Whenever the owner gains a buff, this one included, it takes up to `value` of the target's helpful effects.
class SpellStealState final : public Buff<SpellStealState, IAfterBuffAddToEntity, IBeforeBuffRemoveFromEntity> {
 public:
  int m_TargetSerialId = 0;

 private:
  void AfterBuffAddToEntity(EntityBase& entity, IBuff& buff) override;
  void BeforeBuffRemoveFromEntity(EntityBase& entity, IBuff& buff) override;
  PVE_SAVED(BuffBase, m_TargetSerialId);
};

}  // namespace velmora::pve
