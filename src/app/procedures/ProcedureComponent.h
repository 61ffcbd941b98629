#pragma once

#include "core/framework/ClientCoreComponent.h"
#include "core/framework/Procedure.h"

namespace velmora {

// The game layer's procedures. They take the core's machine over from those of the launch. docs/login.md has the map.
class ProcedureComponent : public ClientCoreComponent {
 public:
  void Setup() override;
  void Init() override;
  void StartProcedure();

  Ptr<ProcedureBase> CurrentProcedure() const { return m_ProcedureManager->CurrentProcedure(); }
  template <class T>
  bool HasProcedure() const {
    return m_ProcedureManager->HasProcedure<T>();
  }
  template <class T>
  Ptr<T> GetProcedure() const {
    return m_ProcedureManager->GetProcedure<T>();
  }

 private:
  Handle<ProcedureManager> m_ProcedureManager;
};

}  // namespace velmora
