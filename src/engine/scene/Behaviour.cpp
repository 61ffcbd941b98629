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

namespace {

size_t Enter(std::vector<Behaviour*>& slots, Behaviour& behaviour) {
  slots.push_back(&behaviour);
  return slots.size() - 1;
}

// Gives whether it left a gap.
bool Leave(std::vector<Behaviour*>& slots, size_t& slot, const Behaviour& behaviour) {
  const size_t at = std::exchange(slot, static_cast<size_t>(-1));
  if (at >= slots.size() || slots[at] != &behaviour) return false;  // At shutdown this list may go first.
  slots[at] = nullptr;
  return true;
}

}  // namespace

void RunningBehaviours::Add(Behaviour& behaviour) {
  behaviour.m_Slot = Enter(m_Slots, behaviour);
  const unsigned passes = behaviour.OwnFramePasses();
  if (passes & kUpdatePass) behaviour.m_UpdateSlot = Enter(m_Updating, behaviour);
  if (passes & kLateUpdatePass) behaviour.m_LateUpdateSlot = Enter(m_LateUpdating, behaviour);
}

void RunningBehaviours::Remove(Behaviour& behaviour) {
  m_HasGaps = Leave(m_Slots, behaviour.m_Slot, behaviour) || m_HasGaps;
  m_HasGaps = Leave(m_Updating, behaviour.m_UpdateSlot, behaviour) || m_HasGaps;
  m_HasGaps = Leave(m_LateUpdating, behaviour.m_LateUpdateSlot, behaviour) || m_HasGaps;
}

// One that is enabled during a pass waits for the next.
template <class Call>
void RunningBehaviours::ForEach(const std::vector<Behaviour*>& slots, Call call) {
  for (size_t i = 0, count = slots.size(); i < count; ++i) {
    if (Behaviour* behaviour = slots[i]) CallGuarded([&] { call(*behaviour); });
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
  std::erase(m_Updating, nullptr);
  for (size_t i = 0; i < m_Updating.size(); ++i) m_Updating[i]->m_UpdateSlot = i;
  std::erase(m_LateUpdating, nullptr);
  for (size_t i = 0; i < m_LateUpdating.size(); ++i) m_LateUpdating[i]->m_LateUpdateSlot = i;
  m_FirstNewcomer = m_Slots.size();
}

void RunningBehaviours::Update() {
  StartNewcomers();
  CloseGaps();
  ForEach(m_Updating, [](Behaviour& behaviour) { behaviour.Update(); });
}

void RunningBehaviours::LateUpdate() {
  // What Update created is started now, so that it is never drawn unstarted.
  StartNewcomers();
  ForEach(m_LateUpdating, [](Behaviour& behaviour) { behaviour.LateUpdate(); });
}

void RunningBehaviours::NotifyFocus(bool focused) {
  ForEach(m_Slots, [focused](Behaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
}

void RunningBehaviours::NotifyQuit() {
  ForEach(m_Slots, [](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
}

}  // namespace velmora
