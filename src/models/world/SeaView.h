#pragma once

#include <cstdint>

#include "messages/Forward.h"
#include "messages/Nested.h"

namespace velmora {

// What the player looks at on the sea. The answers to these requests change the core's world, which keeps them.
class SeaView {
 public:
  // The requests that the screens send; each builds its message and sends it.
  static void NcOBServerLogin();
  static void NcReqMarchInfo();
  static void NcTargetSearch(Msg::ETargetSearchType searchType, int32_t searchLevel, Msg::Nested<Msg::PbVector2> pos);
  static void NcOBServerMove(const Msg::NcOBServerMove& request);
  // About one cell, past the gate and the filter of the requests.
  static void NcReqGridDetial(int64_t cellId);
};

}  // namespace velmora
