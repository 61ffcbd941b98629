#pragma once

#include "core/launch/procedures/LaunchProcedure.h"
#include "core/launch/procedures/RequestSeries.h"

namespace velmora {

struct GameConfigNode;

// Fetches the remote configuration and takes the addresses and switches of this launch from it.
class ProcedureCheckGConfig final : public LaunchProcedure {
 public:
  void OnEnter(ProcedureOwner& owner) override;

 private:
  void HandleGConfigJson(const std::string& json, bool isLocalFile);
  void Apply(const GameConfigNode& node);

  RequestSeries m_ConfigRequests;
};

}  // namespace velmora
