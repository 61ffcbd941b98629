#pragma once

#include "base/Delegate.h"
#include "engine/scene/Routine.h"

namespace velmora {

// The owner of routines that belong to no scene object and no scope.
class RoutineRunner : public Trackable {
 public:
  static RoutineRunner& Instance();

  RoutineHandle Start(Routine routine) const { return StartRoutine(*this, std::move(routine)); }
  void DoSomethingInNextFrame(Action action) const;
  // In game time.
  void DoSomethingInSecnods(float seconds, Action action) const;
};

}  // namespace velmora
