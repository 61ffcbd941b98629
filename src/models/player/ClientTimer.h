#pragma once

#include <map>
#include <string>

#include "base/Delegate.h"
#include "models/ServerModel.h"

namespace velmora {

// Timers that the server asks the client to run, and to report on each time they fire.
class ClientTimer : public ServerModel<ClientTimer> {
 public:
  using Handles = Messages<Msg::NsCreateClientTimer>;
  void On(const Msg::NsCreateClientTimer& message);

 protected:
  void OnClear() override;

 private:
  static void OnTimer(const std::string& tag);

  std::map<std::string, Action> m_TimerDic;
};

}  // namespace velmora
