#pragma once

#include "core/launch/procedures/LaunchProcedure.h"

namespace velmora {

// Chooses the road: an updatable build asks its servers, any other goes straight to the game layer.
class ProcedureSplash final : public LaunchProcedure {
 public:
  void OnEnter(ProcedureOwner& owner) override;

 private:
  void InitResourcesComplete();
};

}  // namespace velmora
