#pragma once

#include <cstdint>

#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"

namespace velmora {

// A request sent as the client would, for a test that needs one on the wire without the model that sends it: the
// helper's own tests, and those that set the sandbox up.
struct NetworkTestAccess {
  static void Send(const Msg::Packet& request) { HotfixMain::NetHelper().Send(request); }
  static void Send(HotFixNetworkHelper& net, const Msg::Packet& request) { net.Send(request); }
  static void Send(HotFixNetworkHelper& net, const Msg::Packet& request, int64_t grid) { net.Send(request, grid); }
  // Where the helper's requests go once they have passed its gate and filter: a test puts itself in the way.
  static auto& ToChannel(HotFixNetworkHelper& net = HotfixMain::NetHelper()) { return net.OnSend; }
  static DateTime SendWhenAllowed(HotFixNetworkHelper& net, const Msg::Packet& request) {
    return net.SendWhenAllowed(request);
  }
};

}  // namespace velmora
