#pragma once

#include <functional>

#include "core/framework/Procedure.h"

namespace velmora {

// A step of the launch. Results arrive through callbacks at any time, so a step only notes where to go next, and goes
// there in its update.
class LaunchProcedure : public ProcedureBase {
 public:
  void OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) override;

 protected:
  template <class Next>
  void GoTo() {
    m_Next = [this](ProcedureOwner& owner) { ChangeState<Next>(owner); };
  }
  void GoToGameLayer();

  // For what no retry can mend: the dialog's button quits.
  static void ShowFatalError();
  // The same, for a device that has no room left for the game's files.
  static void ShowDeviceFullError();

 private:
  std::function<void(ProcedureOwner&)> m_Next;
};

}  // namespace velmora
