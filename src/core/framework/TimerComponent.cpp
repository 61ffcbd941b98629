#include "core/framework/TimerComponent.h"

#include "base/Log.h"
#include "engine/scene/Time.h"

namespace velmora {

void TimerComponent::AddTask(float timeDelay, bool repeat, Action callback) {
  Remove(callback);
  m_TaskList.push_back({std::move(callback), timeDelay, repeat});
}

bool TimerComponent::Remove(const CallTarget& callback) {
  for (TimeTask& task : m_TaskList) {
    if (task.CallBack && task.CallBack == callback) {
      task.CallBack = nullptr;
      return true;
    }
  }
  return false;
}

void TimerComponent::Destroy() {
  for (TimeTask& task : m_TaskList) task.CallBack = nullptr;
}

void TimerComponent::Update() {
  // Tasks that callbacks add get their first tick in the next frame.
  for (size_t index = 0, count = m_TaskList.size(); index < count; ++index) Tick(index, Time::Delta());
  std::erase_if(m_TaskList, [](const TimeTask& task) { return !task.CallBack; });
}

void TimerComponent::Tick(size_t index, float delta) {
  TimeTask& task = m_TaskList[index];
  task.CurTime += delta;
  if (!task.CallBack || !(task.TimeDelay < task.CurTime)) return;
  task.CurTime -= task.TimeDelay;
  try {
    task.CallBack();
  } catch (const std::exception& error) {
    Log::Error("RunTask Error! {0}", error.what());
  }
  // The callback may have added tasks, which moves the list.
  if (!m_TaskList[index].IsRepeat) m_TaskList[index].CallBack = nullptr;
}

}  // namespace velmora
