/*
 * Builds the shipment message from the ally's id, his raw name and his avatar.
 */
#include "models/world/MarchLeagueParameters.h"

#include "messages/March.h"

namespace velmora {

Msg::PbTransport MarchLeagueParameters::Transport() const {
  return Msg::PbTransport({.TargetUId = TargetId, .TargetName = Name.Raw(), .TargetAvatar = Avatar});
}

}  // namespace velmora
