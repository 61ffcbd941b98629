/*
 * Times each procedure and ties one state machine to the manager that created it. Initialize has
 * to run before anything that goes through Machine, which throws until then.
 */
#include "core/framework/Procedure.h"

#include "base/Log.h"

namespace velmora {

void ProcedureBase::OnEnter(ProcedureOwner&) { m_StartTime = Clock::Now(); }

void ProcedureBase::OnLeave(ProcedureOwner&, bool) {
  // Ended before the clock is read, so the time that the ending takes counts towards the logged
  // duration.
  m_WhileCurrent.End();
  const auto seconds = static_cast<float>((Clock::Now() - m_StartTime).TotalSeconds());
  Log::Info("Leave {0}, Duration: {1} sec.", TypeName(typeid(*this)), seconds);
}

void ProcedureManager::Initialize(FsmManager& fsmManager, const ProcedureOwner::States& procedures) {
  // Has to come before m_FsmManager is replaced: the old machine must be destroyed by the manager
  // that created it.
  Shutdown();
  m_FsmManager = &fsmManager;
  m_ProcedureFsm = fsmManager.CreateFsm(*this, procedures);
}

void ProcedureManager::Shutdown() {
  if (m_FsmManager && m_ProcedureFsm) m_FsmManager->DestroyFsm(m_ProcedureFsm);
  m_ProcedureFsm = nullptr;
  m_FsmManager = nullptr;
}

ProcedureOwner& ProcedureManager::Machine() const {
  if (!m_ProcedureFsm) throw ClientCoreException("You must initialize procedure first.");
  return *m_ProcedureFsm;
}

}  // namespace velmora
