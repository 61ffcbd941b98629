#pragma once

#include <vector>

#include "messages/Activity.h"
#include "models/ServerModel.h"

namespace velmora {

// The activities that the activity centre lists.
class ActivityCenterModel : public ServerModel<ActivityCenterModel> {
 public:
  struct EAInitActivityCenter : HotfixGameEventArgs<EAInitActivityCenter> {};

  static void NcInitActivityCenter();

  using Handles = Messages<Msg::NsInitActivityCenter>;
  void On(const Msg::NsInitActivityCenter& message) {
    Activities = message.Activities;
    EAInitActivityCenter::Fire();
  }

  // In the server's order.
  std::vector<Msg::PbActivity> Activities;

 protected:
  void OnClear() override { Activities.clear(); }
};

}  // namespace velmora
