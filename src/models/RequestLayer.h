#pragma once

#include <cstdint>

#include "base/DateTime.h"
#include "messages/Forward.h"

namespace velmora {

// The one way out for the game's requests. Only the models' own source files include this header (scripts/lint
// refuses it elsewhere, and in any header), so that a screen asks a model, which builds the message and sends it
// here: docs/architecture.md, Requests.
class RequestLayer {
 public:
  // Through the send gate and the duplicate filter.
  static void Send(const Msg::Packet& request);
  // The same, but a repeat that the filter holds back goes out when the filter allows: when it leaves.
  static DateTime SendWhenAllowed(const Msg::Packet& request);
  // About one cell or object of the world: past the gate and the filter.
  static void Send(const Msg::Packet& request, int64_t grid);
};

inline void SendRequest(const Msg::Packet& request) { RequestLayer::Send(request); }
inline void SendRequest(const Msg::Packet& request, int64_t grid) { RequestLayer::Send(request, grid); }

}  // namespace velmora
