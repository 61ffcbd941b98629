#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Enum.h"

namespace velmora {

VELMORA_ENUM(NetworkReachability, NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork);

// Whether the device has a network interface that is up.
NetworkReachability InternetReachability();
// For tests: what `InternetReachability` answers from now on.
void SimulateReachability(NetworkReachability reachability);

// Named events for the publisher's statistics. On the desktop they stay in memory and are sent nowhere.
class Analytics {
 public:
  using Parameters = std::map<std::string, std::string>;
  struct Event {
    std::string Name;
    Parameters Values;
  };

  static void SetDeveloperKey(std::string key);
  static void SetAppId(std::string appId);
  static void Init(std::string developerKey, std::string callbackObjectName);

  static void SendEvent(std::string name, Parameters values = {});
  // An event that also tells the state of the network.
  static void SendEventWithReachability(std::string name, Parameters values = {});

  // The latest events, oldest first.
  static const std::vector<Event>& Recorded();
};

}  // namespace velmora
