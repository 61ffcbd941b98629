/*
 * Passes each request on to the network helper; the overload with a grid hands that number over as
 * well.
 */
#include "models/RequestLayer.h"

#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"

namespace velmora {

void RequestLayer::Send(const Msg::Packet& request) { HotfixMain::NetHelper().Send(request); }

DateTime RequestLayer::SendWhenAllowed(const Msg::Packet& request) {
  return HotfixMain::NetHelper().SendWhenAllowed(request);
}

void RequestLayer::Send(const Msg::Packet& request, int64_t grid) { HotfixMain::NetHelper().Send(request, grid); }

}  // namespace velmora
