#pragma once

#include <string>
#include <vector>

#include "models/ServerModel.h"

namespace velmora {

// The HUD's entrances that have played their unlock animation, by the names of their scene objects.
class UnlockEntranceModel : public ServerModel<UnlockEntranceModel> {
 public:
  void AddNewUnlockEntrance(const std::string& name);

  using Handles = Messages<Msg::NsUnlockEntrances>;
  void On(const Msg::NsUnlockEntrances& message);

  std::vector<std::string> unlockEntrances;

 protected:
  void OnClear() override { unlockEntrances.clear(); }
};

}  // namespace velmora
