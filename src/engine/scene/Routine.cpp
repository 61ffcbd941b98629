/*
 * Drives coroutines from frame to frame. StartRoutine polls a new run at once, and
 * RoutineScheduler::Update polls it again in later frames; a poll whose wait is over resumes the
 * innermost body until one awaits a Wait or the root ends. The run owns the root and keeps bare
 * handles to the nested bodies, which are valid only while the root lives.
 */
#include "engine/scene/Routine.h"

#include "base/AppStatic.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

namespace velmora {

// A started routine: its stack of nested bodies and what the innermost waits for.
class RoutineRun {
 public:
  RoutineRun(Lifetime owner, Routine routine) : m_Owner(std::move(owner)), m_Root(std::move(routine)) {
    Descend(m_Root->m_Frame);
  }

  bool IsRunning() const { return !m_Stopped && m_Owner.IsAlive(); }

  // For a nested body, the one that awaits it has yet to suspend here; Resume then goes on with
  // the new top of the stack in the same frame.
  void Descend(Routine::Frame frame) {
    frame.promise().Run = this;
    m_Stack.push_back(frame);
  }

  void Await(const Wait& wait) {
    m_Waiting = true;
    m_WaitFrame = Time::FrameCount();
    m_GameDeadline = Time::Now() + wait.GameSeconds;
    m_UnscaledDeadline = Time::UnscaledNow() + wait.UnscaledSeconds;
    m_Condition = wait.Condition;
  }

  void Poll() {
    try {
      if (IsRunning() && IsWaitOver()) Resume();
    } catch (const std::exception& error) {
      Console::WriteException(error);
      m_Stopped = true;
    }
    if (!IsRunning()) Stop();
  }

  void Stop() {
    m_Stopped = true;
    // A coroutine must not be destroyed while it runs. A stop from inside only sets the flag, and
    // Poll stops again once the body has suspended.
    if (!m_Resuming) m_Root.reset();  // The nested bodies are locals of the root and go with it.
  }

 private:
  // Frame times are floats; without this slack a wait of whole frames could take one more.
  static constexpr double kSlack = 1e-5;

  bool IsWaitOver() const {
    if (!m_Waiting) return true;
    return Time::FrameCount() != m_WaitFrame && Time::Now() + kSlack >= m_GameDeadline &&
           Time::UnscaledNow() + kSlack >= m_UnscaledDeadline && (!m_Condition || m_Condition());
  }

  void Resume() {
    m_Waiting = false;
    m_Resuming = true;
    while (IsRunning() && !m_Waiting && !m_Stack.empty()) {
      const Routine::Frame innermost = m_Stack.back();
      innermost.resume();
      if (innermost.done()) m_Stack.pop_back();
    }
    m_Resuming = false;
    if (!m_Stack.empty()) return;
    m_Stopped = true;
    // A nested error is rethrown into the body that awaited it, so only one that left the root
    // gets here, for Poll to log.
    if (const auto error = m_Root->m_Frame.promise().Error) std::rethrow_exception(error);
  }

  Lifetime m_Owner;
  std::optional<Routine> m_Root;
  std::vector<Routine::Frame> m_Stack;
  bool m_Stopped = false;
  bool m_Resuming = false;
  bool m_Waiting = false;
  int64_t m_WaitFrame = 0;
  double m_GameDeadline = 0;
  double m_UnscaledDeadline = 0;
  std::function<bool()> m_Condition;
};

std::suspend_always Routine::promise_type::await_transform(const Wait& wait) {
  Run->Await(wait);
  return {};
}

void Routine::promise_type::Descend(Frame nested) { Run->Descend(nested); }

bool RoutineHandle::IsRunning() const {
  const auto run = m_Run.lock();
  return run && run->IsRunning();
}

void RoutineHandle::Stop() {
  if (const auto run = m_Run.lock()) run->Stop();
}

Wait RoutineHandle::Finished() const {
  return {.Condition = [handle = *this] { return !handle.IsRunning(); }};
}

RoutineHandle StartRoutine(const Trackable& owner, Routine routine) {
  const auto run = std::make_shared<RoutineRun>(owner.Life(), std::move(routine));
  RoutineScheduler::Instance().m_Runs.push_back(run);
  run->Poll();
  RoutineHandle handle;
  handle.m_Run = run;
  return handle;
}

RoutineScheduler& RoutineScheduler::Instance() { return AppStatic<RoutineScheduler>(); }

void RoutineScheduler::Update() {
  // The copy is needed because a polled routine may start another, which adds to m_Runs. The
  // newcomer had its first poll in StartRoutine and waits for the next Update.
  for (const auto runs = m_Runs; const auto& run : runs) run->Poll();
  std::erase_if(m_Runs, [](const auto& run) { return !run->IsRunning(); });
}

void RoutineScheduler::Clear() {
  // The list is emptied first, so that destructors run by Stop can start routines without
  // disturbing the loop.
  for (const auto& run : std::exchange(m_Runs, {})) run->Stop();
}

}  // namespace velmora
