/*
 * Runs an action after one frame or a number of seconds by starting a small coroutine for it.
 */
#include "core/framework/RoutineRunner.h"

#include "base/AppStatic.h"

namespace velmora {
namespace {

// Both parameters are taken by value, so they live in the coroutine's frame and outlast the caller
// during the wait.
Routine RunAfter(Wait wait, Action action) {
  co_await wait;
  action();
}

}  // namespace

RoutineRunner& RoutineRunner::Instance() { return AppStatic<RoutineRunner>(); }

void RoutineRunner::DoSomethingInNextFrame(Action action) const { Start(RunAfter(NextFrame(), std::move(action))); }

void RoutineRunner::DoSomethingInSecnods(float seconds, Action action) const {
  Start(RunAfter(Seconds(seconds), std::move(action)));
}

}  // namespace velmora
