/*
 * Turns the text of the settings into a WorldViewData. The macros pair each listed field with a
 * JSON member of the same name, so renaming a field changes the format of the document. Nested
 * structs go through their own macros, and vectors through the serializer below.
 */
#include "core/world/scenery/WorldViewData.h"

#include <nlohmann/json.hpp>

#include "base/Log.h"

// A vector is an object with the members "x", "y" and "z".
template <glm::length_t kLength, class T>
struct nlohmann::adl_serializer<glm::vec<kLength, T>> {
  static void to_json(json& out, const glm::vec<kLength, T>& vector) {
    for (int axis = 0; axis < kLength; ++axis) out[std::string(1, "xyz"[axis])] = vector[axis];
  }
  static void from_json(const json& in, glm::vec<kLength, T>& vector) {
    // A missing axis becomes zero: an object with only x = 3, read as a Vector2, gives (3, 0). The
    // letters allow for three axes at most.
    for (int axis = 0; axis < kLength; ++axis) vector[axis] = in.value(std::string(1, "xyz"[axis]), T());
  }
};

namespace velmora {

// An absent member is taken from a default-built struct, so a prototype without Scale gets 1.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Color, r, g, b, a)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TerrainViewData, AlphaMapName, SplatsCount, SplatsTiling, TileCount)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(OceanViewData, AlphaMapName, TileCount, NoiseMapName,
                                                OceanGradientMapName, BeachMapName, WaveMapName, FoamMapName, WaveRange,
                                                NoiseRange, WaveDelta, WaveSpeed, WaveTilling, FoamTilling,
                                                BeachTilling, DisturbScale, FresnelFalloff, FoamIntensity,
                                                WaveIntensity, BeachIntensity)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DecoPrototype, PrefabName, Scale)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DecoViewData, Prototypes)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WorldViewData, Terrain, Ocean, Deco, LongitudeRange, LatitudeRange,
                                                LongitudeBorder, LatitudeBorder, BorderColor)

std::optional<WorldViewData> WorldViewData::FromJson(std::string_view text) {
  try {
    // Malformed text and a member of the wrong type both throw exceptions that the handler below
    // catches.
    return nlohmann::json::parse(text).get<WorldViewData>();
  } catch (const nlohmann::json::exception& error) {
    Log::Error("The world view's settings cannot be read: {0}", error.what());
    return std::nullopt;
  }
}

}  // namespace velmora
