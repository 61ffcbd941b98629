/*
 * Updates the machines and ends them, allowing for a machine that creates or destroys others while
 * it runs.
 */
#include "core/framework/FsmComponent.h"

#include "base/Containers.h"
#include "core/framework/Snapshot.h"

namespace velmora {

void FsmManager::Update(float elapseSeconds, float realElapseSeconds) {
  ForEachOfSnapshot(m_Fsms, [&](const Ref<FsmBase>& fsm) {
    // One updated earlier in this pass may have destroyed it.
    if (!fsm->IsDestroyed()) fsm->Update(elapseSeconds, realElapseSeconds);
  });
}

void FsmManager::Shutdown() {
  while (!m_Fsms.empty()) DestroyFsm(m_Fsms.front());
}

Ref<FsmBase> FsmManager::GetFsm(const std::type_info& ownerType, std::string_view name) const {
  for (const Ref<FsmBase>& fsm : m_Fsms) {
    if (fsm->OwnerType() == ownerType && fsm->Name() == name) return fsm;
  }
  return nullptr;
}

// Taken by value, since the argument may be the very list element that is removed here.
bool FsmManager::DestroyFsm(Ref<FsmBase> fsm) {
  if (!fsm) throw ClientCoreException("FSM is invalid.");
  // Out of the list before Shutdown, so that the states' last hooks no longer find the machine and
  // a repeated call returns false.
  if (!RemoveFirst(m_Fsms, fsm)) return false;
  fsm->Shutdown();
  return true;
}

}  // namespace velmora
