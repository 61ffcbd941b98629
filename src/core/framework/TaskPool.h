#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "base/Exception.h"
#include "base/Ref.h"
#include "core/framework/Snapshot.h"

namespace velmora {

// Queued work. The task classes of a manager derive from it.
struct ITask {
  virtual ~ITask() = default;

  int SerialId = 0;
  int Priority = 0;   // Larger starts earlier.
  bool Done = false;  // Set by the agent, whether the task succeeded or not.
};

// Carries out one task at a time and reports to its manager; the pool only schedules.
template <class T>
class ITaskAgent {
 public:
  virtual ~ITaskAgent() = default;

  // Empty while the agent is idle.
  virtual Ref<T> Task() const = 0;
  virtual void Initialize() {}
  // May finish the task at once.
  virtual void Start(const Ref<T>& task) = 0;
  virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
  // Abandons the task.
  virtual void Reset() = 0;
  virtual void Shutdown() { Reset(); }
};

// Hands waiting tasks to a fixed set of agents: highest priority first, first come first served among equals.
// Agents report from inside `Start` and `Update`, and their listeners may add and remove tasks right then.
template <class T>
class TaskPool {
 public:
  using Agent = Ref<ITaskAgent<T>>;

  int FreeAgentCount() const { return static_cast<int>(m_FreeAgents.size()); }
  int WorkingAgentCount() const { return static_cast<int>(m_WorkingAgents.size()); }
  int TotalAgentCount() const { return FreeAgentCount() + WorkingAgentCount(); }
  int WaitingTaskCount() const { return static_cast<int>(m_WaitingCount); }

  void AddAgent(Agent agent) {
    if (!agent) throw ClientCoreException("Task agent is invalid.");
    agent->Initialize();
    m_FreeAgents.push_back(std::move(agent));
  }

  // Nothing starts before the next `Update`. Goes last among the waiting tasks of its priority, at a cost that does
  // not grow with how many wait: a bulk load adds thousands.
  void AddTask(Ref<T> task) {
    m_WaitingTasks[task->Priority].push_back(std::move(task));
    ++m_WaitingCount;
  }

  // Takes out a waiting or running task; empty when no task has the id.
  Ref<T> RemoveTask(int serialId) {
    const auto hasId = [serialId](const Ref<T>& task) { return task && task->SerialId == serialId; };
    for (auto level = m_WaitingTasks.begin(); level != m_WaitingTasks.end(); ++level) {
      std::deque<Ref<T>>& tasks = level->second;
      if (const auto waiting = std::ranges::find_if(tasks, hasId); waiting != tasks.end()) {
        Ref<T> task = *waiting;
        tasks.erase(waiting);
        --m_WaitingCount;
        if (tasks.empty()) m_WaitingTasks.erase(level);
        return task;
      }
    }
    for (const Agent& agent : m_WorkingAgents) {
      if (Ref<T> task = agent->Task(); hasId(task)) {
        Free(agent);
        return task;
      }
    }
    return {};
  }

  void RemoveAllTasks() {
    m_WaitingTasks.clear();
    m_WaitingCount = 0;
    while (!m_WorkingAgents.empty()) Free(m_WorkingAgents.front());
  }

  void Update(float elapseSeconds, float realElapseSeconds) {
    // Mostly nothing runs and nothing waits.
    if (m_WorkingAgents.empty() && m_WaitingTasks.empty()) return;
    ForEachOfSnapshot(m_WorkingAgents, [&](const Agent& agent) {
      if (!IsWorking(agent)) return;
      if (HasFinished(agent)) {
        Free(agent);
      } else {
        agent->Update(elapseSeconds, realElapseSeconds);
      }
    });
    while (!m_FreeAgents.empty() && !m_WaitingTasks.empty()) StartNextTask();
  }

  // Tasks that still wait or run are dropped without a report.
  void Shutdown() {
    for (; !m_FreeAgents.empty(); m_FreeAgents.pop_back()) m_FreeAgents.back()->Shutdown();
    for (const Agent& agent : m_WorkingAgents) agent->Shutdown();
    m_WorkingAgents.clear();
    m_WaitingTasks.clear();
    m_WaitingCount = 0;
  }

 private:
  static bool HasFinished(const Agent& agent) {
    const Ref<T> task = agent->Task();
    return !task || task->Done;
  }

  bool IsWorking(const Agent& agent) const {
    return std::ranges::find(m_WorkingAgents, agent) != m_WorkingAgents.end();
  }

  void StartNextTask() {
    const Agent agent = m_FreeAgents.back();
    const auto highest = m_WaitingTasks.begin();
    const Ref<T> task = highest->second.front();
    m_FreeAgents.pop_back();
    highest->second.pop_front();
    --m_WaitingCount;
    if (highest->second.empty()) m_WaitingTasks.erase(highest);
    m_WorkingAgents.push_back(agent);
    agent->Start(task);
    if (task->Done && IsWorking(agent)) Free(agent);
  }

  void Free(Agent agent) {
    std::erase(m_WorkingAgents, agent);
    agent->Reset();
    m_FreeAgents.push_back(std::move(agent));
  }

  std::vector<Agent> m_FreeAgents;  // A stack: the agent freed last works next.
  std::vector<Agent> m_WorkingAgents;
  // By priority, highest first; each in the order added.
  std::map<int, std::deque<Ref<T>>, std::greater<>> m_WaitingTasks;
  size_t m_WaitingCount = 0;
};

}  // namespace velmora
