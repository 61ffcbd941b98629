/*
 * Reads "3,-2" as the point (3, 0, -2), with the height fixed at 0; a wrong count of parts or a
 * bad number gives no point.
 */
#include "city/harbour/HarbourPoint.h"

#include "base/Log.h"
#include "base/Parse.h"
#include "base/Strings.h"

namespace velmora {

std::optional<Vector3> ParseHarbourPoint(std::string_view text) {
  if (const auto parts = Split(text, ','); parts.size() == 2) {
    const auto x = TryParse<float>(parts[0]);
    const auto z = TryParse<float>(parts[1]);
    if (x && z) return Vector3(*x, 0, *z);
  }
  Log::Error("'{0}' is no point of the harbour.", text);
  return std::nullopt;
}

}  // namespace velmora
