#pragma once

#include <vector>

#include "dungeon/TableParams.h"
#include "dungeon/traits/Condition.h"

namespace velmora::pve {

class EntityBase;
class HeroEntity;

// One step of what an entity does when it is clicked, used, cast or has its turn.
class BehaviorBase : public RunObject {
 public:
  virtual void Bind(EntityBase& owner);
  // Empty once the owner has left the run.
  Ref<EntityBase> Owner() const;

  // While a later behaviour of the group waits, this is called again at every step. Most do their work once and then
  // answer with its outcome.
  virtual BehaviorState Run();
  virtual void ResetState() { eventState = BehaviorState::None; }
  // For behaviours that hold entities: as EntityBase::Restore and EntityBase::Retire.
  virtual void Restore() {}
  virtual void Retire() {}

  PVE_SAVED(RunObject, m_OwnerSerialId, eventState);

 protected:
  // The work. An outcome of None counts as a success that is not remembered, so the work is repeated.
  virtual BehaviorState Execute() = 0;
  // The hero that a panel's answer acts for. An answer that comes while no hero is on the board is refused: this is
  // then empty, with a warning.
  Ref<HeroEntity> AnsweringHero() const;

  int m_OwnerSerialId = 0;
  BehaviorState eventState = BehaviorState::None;
};

using Behaviors = std::vector<Ref<BehaviorBase>>;

// A behaviour that a DRBehavior row can name.
class TableBehavior : public BehaviorBase, public TableParams {
 public:
  // Runs after Bind. False when the cells make no sense.
  virtual bool Setup(EntityBase&, ParamCells cells) { return ReadParams(cells); }

  void Fields(Archive& archive) override {
    BehaviorBase::Fields(archive);
    ParamFields(archive);
  }
};

template <class Behavior, class... Args>
Ref<Behavior> MakeBehavior(EntityBase& owner, Args&&... args) {
  const auto behavior = MakeRef<Behavior>(std::forward<Args>(args)...);
  behavior->Bind(owner);
  return behavior;
}

// Runs them in order, up to the first that fails or waits.
BehaviorState RunAll(const Behaviors& behaviors);

// A spare base for a single step that is no behaviour of a group. Only the form without arguments is answered.
class BaseAction {
 public:
  virtual ~BaseAction() = default;

  BehaviorState Handle() { return Run(); }
  template <class... Args>
  requires(sizeof...(Args) >= 1 && sizeof...(Args) <= 3) BehaviorState Handle(Args&&...) {
    throw ClientCoreException("An action takes no arguments.");
  }

 protected:
  virtual BehaviorState Run() = 0;
};

// Behaviours in order, behind conditions that are tested once for each trigger.
class BehaviorGroup final : public RunObject {
 public:
  // Both ignore an empty argument, which is what a missing row yields.
  void AddBehavior(Ref<BehaviorBase> behavior);
  void AddCondition(Ref<Condition> condition);
  const Behaviors& GetBehaviors() const { return m_Behaviors; }
  void RemoveBehavior() { m_Behaviors.clear(); }

  // Running while one of the behaviours waits for the player.
  BehaviorGroupState Handle();
  void ResetState();
  void Restore();
  void Retire();

 private:
  Behaviors m_Behaviors;
  std::vector<Ref<Condition>> m_Conditions;
  BehaviorGroupState behaviorGroupState = BehaviorGroupState::None;
  PVE_SAVED(RunObject, behaviorGroupState, m_Conditions, m_Behaviors);
};

}  // namespace velmora::pve
