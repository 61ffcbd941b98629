#pragma once

#include <limits>
#include <string>
#include <vector>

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
  struct Running {
    std::string Tag;
    float Interval = 0;
    bool Repeat = false;
    // Game time since it was set or last fired.
    double Elapsed = 0;
    // The frame in which it was set, whose time it does not count.
    int64_t SetInFrame = 0;
  };

  void Tick();
  void OnTimer(const std::string& tag);

  // In the order in which they were set.
  std::vector<Running> m_Timers;
  Action m_Ticker{this, &ClientTimer::Tick};
  // Reports that may leave now, as counted at an unscaled time; the first count fills it.
  double m_ReportsLeft = 0;
  double m_CountedAt = -std::numeric_limits<double>::infinity();
};

}  // namespace velmora
