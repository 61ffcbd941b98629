#pragma once

#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace velmora {

// Hands work from other threads to the thread that created the dispatcher.
class DispatchMain {
 public:
  // On the main thread the action runs at once; from any other it waits for the next `Update`.
  void Enqueue(std::function<void()> action);
  // An action that throws leaves the ones behind it for the next update.
  void Update();

 private:
  const std::thread::id m_MainThread = std::this_thread::get_id();
  std::mutex m_Mutex;
  std::deque<std::function<void()>> m_EventQueue;
};

}  // namespace velmora
