#pragma once

#include "base/Scope.h"
#include "core/framework/FsmComponent.h"

namespace velmora {

class ProcedureManager;
using ProcedureOwner = Fsm<ProcedureManager>;

// One stage of the client's life: splash, version check, login, the game. Overrides call the base.
class ProcedureBase : public FsmState<ProcedureManager> {
 public:
  void OnEnter(ProcedureOwner& fsm) override;
  void OnLeave(ProcedureOwner& fsm, bool isShutdown) override;

 protected:
  // Ends when the procedure is left.
  Scope& WhileCurrent() { return m_WhileCurrent; }

 private:
  DateTime m_StartTime;
  Scope m_WhileCurrent;
};

// Owns the one procedure machine. The launch fills it first, and the game layer then takes it over.
class ProcedureManager : public ClientCoreModule {
 public:
  int Priority() const override { return -10; }
  void Shutdown() override;

  // Shuts the running machine down first.
  void Initialize(FsmManager& fsmManager, const ProcedureOwner::States& procedures);
  template <class... Procedures>
  void Initialize(FsmManager& fsmManager) {
    Initialize(fsmManager, {MakeRef<Procedures>()...});
  }

  void StartProcedure(const std::type_info& procedure) { Machine().Start(procedure); }
  template <class T>
  void StartProcedure() {
    Machine().Start<T>();
  }
  template <class T>
  bool HasProcedure() const {
    return Machine().HasState<T>();
  }
  template <class T>
  Ptr<T> GetProcedure() const {
    return Machine().GetState<T>();
  }
  Ptr<ProcedureBase> CurrentProcedure() const { return Machine().CurrentState().As<ProcedureBase>(); }
  float CurrentProcedureTime() const { return Machine().CurrentStateTime(); }

 private:
  ProcedureOwner& Machine() const;

  Handle<FsmManager> m_FsmManager;
  Ref<ProcedureOwner> m_ProcedureFsm;
};

}  // namespace velmora
