// The states that an entity carries.
#include "dungeon/entities/EntityStates.h"

#include "dungeon/Rules.h"

namespace velmora::pve {

void EntityStates::AddState(const Ref<StateBase>& state) {
  state->RegistTraitInterface();
  states.push_back(state);
}

// The state is unregistered before the list is searched, so pass only one that was added here.
void EntityStates::RemoveState(const Ref<StateBase>& state) {
  state->UnRegistTraitInterface();
  RemoveFirst(states, state);
}

void EntityStates::Restore() {
  for (const auto& state : states) state->Restore();
}

// Since the list keeps its entries, Fields still visits retired states.
void EntityStates::Retire() {
  for (const auto& state : states) state->UnRegistTraitInterface();
}

void EntityStates::Fields(Archive& archive) { PVE_VISIT(archive, states); }

}  // namespace velmora::pve
