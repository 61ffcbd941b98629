#pragma once

#include <optional>
#include <string_view>

#include "engine/scene/Math.h"

namespace velmora {

// A point of the harbour that a table gives as "x,z". Logs one that is malformed.
std::optional<Vector3> ParseHarbourPoint(std::string_view text);

}  // namespace velmora
