#pragma once

#include <limits>
#include <map>
#include <string>

#include "base/Delegate.h"
#include "models/ServerModel.h"

namespace velmora {

// Timers that the server asks the client to run, and to report on each time they fire. Their number and their shortest
// interval are bounded, so that no server can make them flood it.
class ClientTimer : public ServerModel<ClientTimer> {
 public:
  using Handles = Messages<Msg::NsCreateClientTimer>;
  void On(const Msg::NsCreateClientTimer& message);

 protected:
  void OnClear() override;

 private:
  // By value, since a timer that has run out is erased from the map while this runs.
  void OnTimer(std::string tag, bool repeat);

  std::map<std::string, Action> m_TimerDic;
  // Reports that may leave now, as counted at an unscaled time; the first count fills it.
  double m_ReportsLeft = 0;
  double m_CountedAt = -std::numeric_limits<double>::infinity();
};

}  // namespace velmora
