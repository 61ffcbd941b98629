/*
 * Runs the steps of an entity's behaviour groups. BehaviorGroup::Handle tests the conditions at
 * the start of a trigger, then RunAll calls the behaviours in order. BehaviorBase::Run keeps an
 * outcome other than None in eventState, so a waiting group can be handled again without repeating
 * that work. ResetState clears the group's state and its behaviours' for the next trigger.
 */
#include "dungeon/behaviours/Behavior.h"

#include "dungeon/PveLog.h"
#include "dungeon/entities/EntityBase.h"
#include "dungeon/entities/HeroEntity.h"
#include "dungeon/run/Pve.h"

namespace velmora::pve {

void BehaviorBase::Bind(EntityBase& owner) {
  pve = owner.pve;
  m_OwnerSerialId = owner.serialId;
}

Ref<EntityBase> BehaviorBase::Owner() const { return pve->GetEntity(m_OwnerSerialId); }

Ref<HeroEntity> BehaviorBase::AnsweringHero() const {
  auto hero = pve->GetHero();
  if (!hero) Log::Warning("There is no hero to take the answer to {0}.", m_OwnerSerialId);
  return hero;
}

BehaviorState BehaviorBase::Run() {
  // A stored Running is answered again without a call to Execute, so a waiting behaviour has to
  // change eventState or override Run to go on.
  if (eventState == BehaviorState::None) eventState = Execute();
  return eventState == BehaviorState::None ? BehaviorState::Success : eventState;
}

BehaviorState RunAll(const Behaviors& behaviors) {
  for (const auto& behavior : behaviors) {
    const BehaviorState state = behavior->Run();
    if (state == BehaviorState::Failure || state == BehaviorState::Running) return state;
  }
  return BehaviorState::Success;
}

void BehaviorGroup::AddBehavior(Ref<BehaviorBase> behavior) {
  if (behavior) m_Behaviors.push_back(std::move(behavior));
}

void BehaviorGroup::AddCondition(Ref<Condition> condition) {
  if (condition) m_Conditions.push_back(std::move(condition));
}

BehaviorGroupState BehaviorGroup::Handle() {
  using enum BehaviorGroupState;
  // Conditions matter when starting from None: a Running group goes on even if they no longer
  // hold, and a Handled one skips its behaviours. A Failure ends as Handled too.
  const bool goesOn = behaviorGroupState == Running || (behaviorGroupState == None && CheckAll(m_Conditions));
  behaviorGroupState = goesOn && RunAll(m_Behaviors) == BehaviorState::Running ? Running : Handled;
  return behaviorGroupState;
}

void BehaviorGroup::ResetState() {
  behaviorGroupState = BehaviorGroupState::None;
  for (const auto& behavior : m_Behaviors) behavior->ResetState();
}

void BehaviorGroup::Restore() {
  for (const auto& behavior : m_Behaviors) behavior->Restore();
}

void BehaviorGroup::Retire() {
  for (const auto& behavior : m_Behaviors) behavior->Retire();
}

}  // namespace velmora::pve
