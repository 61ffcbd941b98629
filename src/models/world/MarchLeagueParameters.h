#pragma once

#include <cstdint>
#include <string>

#include "base/ForeignText.h"
#include "engine/scene/Math.h"
#include "messages/Forward.h"

namespace velmora {

// The ally that the forms TransportMarch and ReinforeLeagueInfo act on.
struct MarchLeagueParameters {
  int64_t TargetId = 0;
  int Avatar = 0;
  ForeignText Name;
  Vector2Int TargetPos{};
  // The soldiers in the ally's room, and its capacity. Both are 0 until the server has told them.
  int ReinforeReceiveNum = 0;
  int ReinforeRoomCap = 0;
  bool IsReinforeRoomOpen = false;

  // A shipment to the ally: his id, and the head and name that the march shows him under.
  Msg::PbTransport Transport() const;
};

}  // namespace velmora
