#include "engine/scene/Behaviour.h"

#include "base/AppStatic.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Looks.h"

namespace velmora {

void Behaviour::SetEnabled(bool enabled) {
  if (m_Enabled == enabled) return;
  m_Enabled = enabled;
  SyncState();
  Looks::Changed(Object());
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
  if (m_Retired || !Object().ActiveInHierarchy()) {
    Log::Warning("A routine cannot start on the inactive object '{0}'.", Object().Path());
    return {};
  }
  return velmora::StartRoutine(m_WhileActive, std::move(routine));
}

void Behaviour::SyncState() {
  if (m_Retired) return;
  if (!Object().ActiveInHierarchy()) {
    m_WhileActive.End();
  } else if (!std::exchange(m_Awoken, true)) {
    CallGuarded([this] { Awake(); });
  }
  // Asked again, because Awake may have changed any of them.
  SetRunning(m_Enabled && !m_Retired && Object().ActiveInHierarchy());
}

void Behaviour::Retire() {
  if (std::exchange(m_Retired, true)) return;
  SetRunning(false);
  m_WhileActive.End();
  if (m_Awoken) CallGuarded([this] { OnDestroy(); });
}

void Behaviour::SetRunning(bool running) {
  if (m_Running == running) return;
  m_Running = running;
  if (running) {
    RunningBehaviours::Instance().Add(*this);
    CallGuarded([this] { OnEnable(); });
  } else {
    RunningBehaviours::Instance().Remove(*this);
    CallGuarded([this] { m_WhileEnabled.End(); });
    CallGuarded([this] { OnDisable(); });
  }
}

RunningBehaviours& RunningBehaviours::Instance() { return AppStatic<RunningBehaviours>(); }

void RunningBehaviours::Add(Behaviour& behaviour) {
  behaviour.m_Slot = m_Slots.size();
  m_Slots.push_back(&behaviour);
}

void RunningBehaviours::Remove(Behaviour& behaviour) {
  const size_t slot = std::exchange(behaviour.m_Slot, Behaviour::kNoSlot);
  if (slot >= m_Slots.size() || m_Slots[slot] != &behaviour) return;  // At shutdown this list may go first.
  m_Slots[slot] = nullptr;
  m_HasGaps = true;
}

// One that is enabled during a pass waits for the next.
template <class Call>
void RunningBehaviours::ForEach(Call call) {
  for (size_t i = 0, count = m_Slots.size(); i < count; ++i) {
    if (Behaviour* behaviour = m_Slots[i]) CallGuarded([&] { call(*behaviour); });
  }
}

void RunningBehaviours::StartNewcomers() {
  for (; m_FirstNewcomer < m_Slots.size(); ++m_FirstNewcomer) {
    Behaviour* behaviour = m_Slots[m_FirstNewcomer];
    if (behaviour && !std::exchange(behaviour->m_Started, true)) CallGuarded([&] { behaviour->Start(); });
  }
}

void RunningBehaviours::CloseGaps() {
  if (!std::exchange(m_HasGaps, false)) return;
  std::erase(m_Slots, nullptr);
  for (size_t i = 0; i < m_Slots.size(); ++i) m_Slots[i]->m_Slot = i;
  m_FirstNewcomer = m_Slots.size();
}

void RunningBehaviours::Update() {
  StartNewcomers();
  CloseGaps();
  ForEach([](Behaviour& behaviour) { behaviour.Update(); });
}

void RunningBehaviours::LateUpdate() {
  // What Update created is started now, so that it is never drawn unstarted.
  StartNewcomers();
  ForEach([](Behaviour& behaviour) { behaviour.LateUpdate(); });
}

void RunningBehaviours::NotifyFocus(bool focused) {
  ForEach([focused](Behaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
}

void RunningBehaviours::NotifyQuit() {
  ForEach([](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
}

}  // namespace velmora
