#pragma once

#include <vector>

#include "dungeon/TableParams.h"
#include "dungeon/effects/EffectBase.h"
#include "dungeon/traits/Condition.h"

namespace velmora {
struct DRTrait;
}

namespace velmora::pve {

// A standing rule that a DRTrait row names and gives its numbers to.
//
// The order of a trait's tests is behaviour: conditions keep counters, and a roll moves the run's random stream.
class TraitBase : public EffectBase, public TableParams {
 public:
  Ptr<const DRTrait> config() const;

  // Runs once the parameters are read and the trait is bound, before it gets its conditions.
  virtual void OnSetup() {}

  void AddCondition(Ref<Condition> condition) { Conditions.push_back(std::move(condition)); }
  const std::vector<Ref<Condition>>& GetConditions() const { return Conditions; }
  bool CheckCondition() { return CheckAll(Conditions); }

  void Fields(Archive& archive) override;

 protected:
  bool Roll(int percent);
  // The row's tip, if it has one and the owner is the hero.
  void PopUp();
  // Counts towards the little show that some heroes put on every so many uses of a trait.
  void Perform(const EntityBase& entity);
  // Both.
  void Announce(const EntityBase& entity);
  // The name of the row's visual effect.
  std::string TraitEff() const;
  // Sends items to the hero's bags.
  void Give(int itemTableId, int count);
  // Raises a stored attribute for good.
  static void Raise(EntityBase& entity, AttributeDefine attribute, int value);

 private:
  std::vector<Ref<Condition>> Conditions;
};

template <class... Hook>
using Trait = Hooked<TraitBase, Hook...>;

}  // namespace velmora::pve
