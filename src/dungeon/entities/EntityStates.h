#pragma once

#include <vector>

#include "dungeon/effects/EffectBase.h"

namespace velmora::pve {

class Archive;

// The states that an entity carries: effects without a row, a description or an end. Each acts while it is in the
// list.
class EntityStates {
 public:
  const std::vector<Ref<StateBase>>& GetStates() const { return states; }
  void AddState(const Ref<StateBase>& state);
  void RemoveState(const Ref<StateBase>& state);

  void Restore();
  // They stop acting and stay in the list.
  void Retire();

  void Fields(Archive& archive);

 private:
  std::vector<Ref<StateBase>> states;
};

}  // namespace velmora::pve
