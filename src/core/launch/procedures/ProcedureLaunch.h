#pragma once

#include "core/launch/procedures/LaunchProcedure.h"

namespace velmora {

// The entrance: settles the language, the resource variant, the quality level and the first texts.
class ProcedureLaunch final : public LaunchProcedure {
 public:
  void OnEnter(ProcedureOwner& owner) override;
};

}  // namespace velmora
