#include "engine/scene/Behaviour.h"

#include "base/AppStatic.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Looks.h"
#include "engine/scene/Time.h"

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

void Behaviour::HoldUpdates(bool hold) {
  if (std::exchange(m_UpdatesHeld, hold) == hold || !m_Running) return;
  if (hold) {
    RunningBehaviours::Instance().Hold(*this);
  } else {
    RunningBehaviours::Instance().LetGo(*this);
  }
}

double Behaviour::UpdatedUntil(bool unscaled) {
  const RunningBehaviours& running = RunningBehaviours::Instance();
  return unscaled ? running.m_UnscaledUpdatedUntil : running.m_UpdatedUntil;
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
    // Still held as it hears of it, so that it can catch up what it held.
    CallGuarded([this] { OnDisable(); });
    m_UpdatesHeld = false;
  }
}

RunningBehaviours& RunningBehaviours::Instance() { return AppStatic<RunningBehaviours>(); }

namespace {

size_t Enter(std::vector<Behaviour*>& slots, Behaviour& behaviour) {
  slots.push_back(&behaviour);
  return slots.size() - 1;
}

void Leave(std::vector<Behaviour*>& slots, bool& hasGaps, size_t& slot, const Behaviour& behaviour) {
  const size_t at = std::exchange(slot, static_cast<size_t>(-1));
  if (at >= slots.size() || slots[at] != &behaviour) return;  // At shutdown this list may go first.
  slots[at] = nullptr;
  hasGaps = true;
}

// Closes the gaps and tells each behaviour its new slot.
void Close(std::vector<Behaviour*>& slots, bool& hasGaps, size_t Behaviour::*slot) {
  if (!std::exchange(hasGaps, false)) return;
  std::erase(slots, nullptr);
  for (size_t i = 0; i < slots.size(); ++i) slots[i]->*slot = i;
}

}  // namespace

void RunningBehaviours::Add(Behaviour& behaviour) {
  behaviour.m_Slot = Enter(m_All.Slots, behaviour);
  const unsigned passes = behaviour.OwnFramePasses();
  if ((passes & kUpdatePass) && !behaviour.m_UpdatesHeld) behaviour.m_UpdateSlot = Enter(m_Updating.Slots, behaviour);
  if (passes & kLateUpdatePass) behaviour.m_LateUpdateSlot = Enter(m_LateUpdating.Slots, behaviour);
}

void RunningBehaviours::Remove(Behaviour& behaviour) {
  Leave(m_All.Slots, m_All.HasGaps, behaviour.m_Slot, behaviour);
  Leave(m_Updating.Slots, m_Updating.HasGaps, behaviour.m_UpdateSlot, behaviour);
  Leave(m_LateUpdating.Slots, m_LateUpdating.HasGaps, behaviour.m_LateUpdateSlot, behaviour);
}

void RunningBehaviours::Hold(Behaviour& behaviour) {
  Leave(m_Updating.Slots, m_Updating.HasGaps, behaviour.m_UpdateSlot, behaviour);
}

// One let go during a pass waits for the next, as one enabled then does.
void RunningBehaviours::LetGo(Behaviour& behaviour) {
  if ((behaviour.OwnFramePasses() & kUpdatePass) && behaviour.m_UpdateSlot == Behaviour::kNoSlot) {
    behaviour.m_UpdateSlot = Enter(m_Updating.Slots, behaviour);
  }
}

// One that is enabled during a pass waits for the next.
template <class Call>
void RunningBehaviours::ForEach(const std::vector<Behaviour*>& slots, Call call) {
  for (size_t i = 0, count = slots.size(); i < count; ++i) {
    if (Behaviour* behaviour = slots[i]) CallGuarded([&] { call(*behaviour); });
  }
}

void RunningBehaviours::StartNewcomers() {
  for (; m_FirstNewcomer < m_All.Slots.size(); ++m_FirstNewcomer) {
    Behaviour* behaviour = m_All.Slots[m_FirstNewcomer];
    if (behaviour && !std::exchange(behaviour->m_Started, true)) CallGuarded([&] { behaviour->Start(); });
  }
}

// Each list on its own, so that what holds and lets go of its updates closes the gaps of that list alone.
void RunningBehaviours::CloseGaps() {
  if (m_All.HasGaps) {
    Close(m_All.Slots, m_All.HasGaps, &Behaviour::m_Slot);
    m_FirstNewcomer = m_All.Slots.size();
  }
  Close(m_Updating.Slots, m_Updating.HasGaps, &Behaviour::m_UpdateSlot);
  Close(m_LateUpdating.Slots, m_LateUpdating.HasGaps, &Behaviour::m_LateUpdateSlot);
}

void RunningBehaviours::Update() {
  m_UpdatedUntil = Time::Now();
  m_UnscaledUpdatedUntil = Time::UnscaledNow();
  StartNewcomers();
  CloseGaps();
  ForEach(m_Updating.Slots, [](Behaviour& behaviour) { behaviour.Update(); });
}

void RunningBehaviours::LateUpdate() {
  // What Update created is started now, so that it is never drawn unstarted.
  StartNewcomers();
  ForEach(m_LateUpdating.Slots, [](Behaviour& behaviour) { behaviour.LateUpdate(); });
}

void RunningBehaviours::NotifyFocus(bool focused) {
  ForEach(m_All.Slots, [focused](Behaviour& behaviour) { behaviour.OnApplicationFocus(focused); });
}

void RunningBehaviours::NotifyQuit() {
  ForEach(m_All.Slots, [](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
}

}  // namespace velmora
