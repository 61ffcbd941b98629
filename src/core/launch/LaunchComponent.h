#pragma once

#include "core/framework/ClientCoreComponent.h"

namespace velmora {

class ProcedureBase;

// Runs the launch procedures, until the game layer takes the procedure manager over. docs/launch.md shows their order.
class LaunchComponent : public ClientCoreComponent {
 public:
  void Init() override;
  void StartProcedure();
  Ptr<ProcedureBase> CurrentProcedure() const;
};

}  // namespace velmora
