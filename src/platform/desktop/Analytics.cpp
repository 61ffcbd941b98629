/*
 * Keeps the latest events in memory and answers whether a network interface is up. The events, the
 * identifiers and the simulated reachability share one AnalyticsState. An event with reachability
 * asks for the state of the network first and then takes the path of a plain event.
 */
#include "platform/Analytics.h"

#include <ifaddrs.h>
#include <net/if.h>

#include "base/AppStatic.h"

namespace velmora {
namespace {

constexpr size_t kMaxRecordedEvents = 256;

struct AnalyticsState {
  std::string developerKey;
  std::string appId;
  std::string callbackObjectName;
  std::vector<Analytics::Event> events;
  std::optional<NetworkReachability> simulatedReachability;
};

AnalyticsState& State() { return AppStatic<AnalyticsState>(); }

}  // namespace

void SimulateReachability(NetworkReachability reachability) { State().simulatedReachability = reachability; }

// The loopback interface counts, since a server on this machine can be reached through it.
NetworkReachability InternetReachability() {
  if (State().simulatedReachability) return *State().simulatedReachability;
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) != 0) return NetworkReachability::NotReachable;
  bool anyUp = false;
  // One interface with IFF_UP is enough. The list belongs to the caller, so it is freed once the
  // walk is over.
  for (const ifaddrs* entry = interfaces; entry; entry = entry->ifa_next) anyUp |= (entry->ifa_flags & IFF_UP) != 0;
  freeifaddrs(interfaces);
  return anyUp ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void Analytics::SetDeveloperKey(std::string key) { State().developerKey = std::move(key); }

void Analytics::SetAppId(std::string appId) { State().appId = std::move(appId); }

void Analytics::Init(std::string developerKey, std::string callbackObjectName) {
  SetDeveloperKey(std::move(developerKey));
  State().callbackObjectName = std::move(callbackObjectName);
}

void Analytics::SendEvent(std::string name, Parameters values) {
  auto& events = State().events;
  // The oldest event makes room before the new one is added: with 256 recorded, the first goes and
  // the count stays 256.
  if (events.size() == kMaxRecordedEvents) events.erase(events.begin());
  events.push_back({std::move(name), std::move(values)});
}

void Analytics::SendEventWithReachability(std::string name, Parameters values) {
  // Replaces a value that the caller gave under the same key.
  values["custom_param_internet"] = EnumName(InternetReachability());
  SendEvent(std::move(name), std::move(values));
}

const std::vector<Analytics::Event>& Analytics::Recorded() { return State().events; }

}  // namespace velmora
