#pragma once

#include <type_traits>
#include <vector>

#include "base/Scope.h"
#include "core/framework/ClientCoreComponent.h"

namespace velmora {

// Delayed and repeating callbacks on game time. A callback is scheduled at most once: adding it again starts its wait
// over. A task runs at most once a frame, in the first frame in which more than its delay has passed, and ends with
// its receiver.
class TimerComponent : public ClientCoreComponent {
 public:
  void Update() override;
  void Shutdown() override { Destroy(); }

  void AddTask(float timeDelay, bool repeat, Action callback);
  // The task also ends with the scope.
  void AddTask(const Scope& scope, float timeDelay, bool repeat, const Action& callback) {
    AddTask(timeDelay, repeat, scope.Bind(callback));
  }
  // The argument is no part of the callback's identity.
  template <class T>
  void AddTask(float timeDelay, bool repeat, const std::type_identity_t<Delegate<void(const T&)>>& callback, T param) {
    AddTask(timeDelay, repeat, Action::Adapt(callback, [callback, param = std::move(param)] { callback(param); }));
  }

  // True when the callback was scheduled.
  bool RemoveTask(const Action& callback) { return Remove(callback); }
  template <class T>
  bool RemoveTask(const Delegate<void(const T&)>& callback) {
    return Remove(callback);
  }

  // Drops every task.
  void Destroy();

 private:
  struct TimeTask {
    Action CallBack;  // Emptied to remove the task.
    float TimeDelay = 0;
    bool IsRepeat = false;
    float CurTime = 0;
  };

  bool Remove(const CallTarget& callback);
  void Tick(size_t index, float delta);

  std::vector<TimeTask> m_TaskList;
};

}  // namespace velmora
