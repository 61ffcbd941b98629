// Work spread over frames, as coroutines:
//
//   Routine Banner::Flash(int times) {
//     for (int i = 0; i < times; ++i) {
//       co_await Fade(1);  // another Routine; it stops when this one does
//       co_await Seconds(0.5f);
//     }
//   }
//   m_Flashing = StartRoutine(scope, Flash(3));
//
// Take parameters by value and do not write a routine as a capturing lambda: both would dangle after the first wait.
// GCC 12 destroys a lambda or a braced struct twice when it is a temporary inside a `co_await` expression and holds a
// string, a Ref or a Handle. Name such a value in a statement of its own first.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/Trackable.h"

namespace velmora {

// Waits end in a later frame at the earliest, after the behaviours' Update.
struct Wait {
  float GameSeconds = 0;
  float UnscaledSeconds = 0;
  std::function<bool()> Condition;
};
inline Wait NextFrame() { return {}; }
inline Wait Seconds(float seconds) { return {seconds, 0, {}}; }
inline Wait UnscaledSeconds(float seconds) { return {0, seconds, {}}; }
template <class Condition>
Wait Until(Condition&& condition) {
  static_assert(std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<Condition>,
                "Name this lambda in a statement of its own, or capture by reference.");
  return {0, 0, condition};
}

class RoutineRun;

// The body of a routine. It does nothing until it is started or awaited.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : m_Frame(std::exchange(other.m_Frame, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (m_Frame) m_Frame.destroy();
  }

  struct promise_type {
    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { Error = std::current_exception(); }

    std::suspend_always await_transform(const Wait& wait);
    auto await_transform(Routine&& nested) {
      struct Awaiter : std::suspend_always {
        Frame Nested;
        void await_resume() const {
          if (Nested.promise().Error) std::rethrow_exception(Nested.promise().Error);
        }
      };
      Descend(nested.m_Frame);
      return Awaiter{{}, nested.m_Frame};
    }
    void Descend(Frame nested);

    RoutineRun* Run = nullptr;
    std::exception_ptr Error;
  };

 private:
  friend class RoutineRun;
  explicit Routine(Frame frame) : m_Frame(frame) {}

  Frame m_Frame;
};

// A started routine. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  // A routine that stops itself runs on to its next wait.
  void Stop();
  // For another routine: `co_await handle.Finished();`.
  Wait Finished() const;

 private:
  friend RoutineHandle StartRoutine(const Trackable& owner, Routine routine);
  std::weak_ptr<RoutineRun> m_Run;
};

// Runs the routine up to its first wait. It stops when `owner`, which may be a Scope, ends. An exception ends it and
// is logged.
RoutineHandle StartRoutine(const Trackable& owner, Routine routine);

// The started routines. Only the frame loop uses it.
class RoutineScheduler {
 public:
  static RoutineScheduler& Instance();

  void Update();
  void Clear();
  size_t Count() const { return m_Runs.size(); }

 private:
  friend RoutineHandle StartRoutine(const Trackable& owner, Routine routine);
  std::vector<std::shared_ptr<RoutineRun>> m_Runs;
};

}  // namespace velmora
