#include "core/framework/DispatchMain.h"

namespace velmora {

void DispatchMain::Enqueue(std::function<void()> action) {
  if (!action) return;
  if (std::this_thread::get_id() == m_MainThread) {
    action();
    return;
  }
  const std::lock_guard lock(m_Mutex);
  m_EventQueue.push_back(std::move(action));
}

void DispatchMain::Update() {
  // The lock is not held while an action runs, so an action may wait for a worker that is still enqueuing. What
  // arrives meanwhile waits for the next update, so a busy worker cannot stall the frame.
  std::unique_lock lock(m_Mutex);
  for (auto due = m_EventQueue.size(); due > 0 && !m_EventQueue.empty(); --due) {
    const auto action = std::move(m_EventQueue.front());
    m_EventQueue.pop_front();
    lock.unlock();
    action();
    lock.lock();
  }
}

}  // namespace velmora
