#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/PlayerAttributes.h"
#include "engine/scene/Math.h"
#include "messages/Forward.h"

namespace velmora {

class StringHelper {
 public:
  // One decimal, cut off.
  static std::string FormatDegree(float value);
  // The format gets E or W, the longitude, N or S and the latitude. By default it is the constant table's.
  static std::string FormatLongitudeLatitude(float longitude, float latitude, std::string_view format);
  static std::string FormatLongitudeLatitude(float longitude, float latitude);
  static std::string FormatLongitudeLatitude(Vector2Int cell);
  static std::string FormatLongitudeLatitude(const Msg::PbVector2& cell);
  static std::string FormatLongitudeLatitude(int64_t cellId);

  // From "3,4". Further parts are ignored.
  static std::optional<Vector2Int> ToVector2Int(std::string_view text);
  // True for "", "0.0" and "0%".
  static bool GetItIsZero(std::string_view text);

  // Empty for an attribute without a row.
  static std::string GetAttrName(EPlayerAttr attribute);
  static std::string GetAttrName(EStatisticsattr attribute);
  static std::string GetFormatAttr(EPlayerAttr attribute, int64_t value);
  static std::string GetFormatAttr(EStatisticsattr attribute, int64_t value);
  static std::string GetPartAttrDes(EPlayerAttr attribute, int64_t value);
};

}  // namespace velmora
