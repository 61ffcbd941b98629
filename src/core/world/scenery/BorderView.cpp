/*
 * Builds the map's frame from twelve coloured quads under one parent object: four fading sides,
 * four fading corners and four opaque strips outside. LayOut works out every place, size and
 * vertex colour from the world data, and Init turns the results into display objects, which
 * Destroy releases again.
 */
#include "core/world/scenery/BorderView.h"

#include "engine/scene/SceneObject.h"

namespace velmora {
namespace {

struct BorderQuadParam {
  const char* Name;
  // In world X and Z.
  Vector2 Pos;
  Vector2 Size;
  // Top-left, bottom-left, top-right, bottom-right.
  std::array<Color, 4> Colors;
};

// Turns a border width in degrees into world units: 10 degrees of a range from 100 to 140 over 200
// units give 50. An empty range gives 0 instead of a division by zero.
float DegreesToUnits(float degrees, Vector2 range, float extent) {
  return range.y != range.x ? degrees * extent / (range.y - range.x) : 0;
}

std::vector<BorderQuadParam> LayOut(const WorldViewData& data) {
  constexpr float kExpand = BorderView::Expand;
  const float width = kDrawnWorldSize.x, height = kDrawnWorldSize.y;
  const Vector2 corner(DegreesToUnits(data.LongitudeBorder, data.LongitudeRange, width),
                       DegreesToUnits(data.LatitudeBorder, data.LatitudeRange, height));
  const Vector2 upright(corner.x, height - 2 * corner.y), lying(width - 2 * corner.x, corner.y);
  // Quads are placed by their centres. With a world 200 wide and a corner 20 wide, the fade sits
  // at 90 and covers 80 to 100, and the strip sits at 105 and covers 100 to 110.
  const Vector2 fade = kDrawnWorldSize * 0.5f - corner * 0.5f;
  const Vector2 beyond = kDrawnWorldSize * 0.5f + kExpand * 0.5f;
  const Color full = data.BorderColor.WithAlpha(1), none = data.BorderColor.WithAlpha(0);
  const std::array opaque{full, full, full, full};
  return {
      {"border_left", {-fade.x, 0}, upright, {full, full, none, none}},
      {"border_top", {0, fade.y}, lying, {full, none, full, none}},
      {"border_right", {fade.x, 0}, upright, {none, none, full, full}},
      {"border_bottom", {0, -fade.y}, lying, {none, full, none, full}},
      {"border_left_top", {-fade.x, fade.y}, corner, {full, full, full, none}},
      {"border_left_bottom", {-fade.x, -fade.y}, corner, {full, full, none, full}},
      {"border_right_top", {fade.x, fade.y}, corner, {full, none, full, full}},
      {"border_right_bottom", {fade.x, -fade.y}, corner, {none, full, full, full}},
      {"border_left_expand", {-beyond.x, 0}, {kExpand, height + 2 * kExpand}, opaque},
      {"border_top_expand", {0, beyond.y}, {width, kExpand}, opaque},
      {"border_right_expand", {beyond.x, 0}, {kExpand, height + 2 * kExpand}, opaque},
      {"border_bottom_expand", {0, -beyond.y}, {width, kExpand}, opaque},
  };
}

}  // namespace

bool BorderView::Init(const WorldViewData& data) {
  m_Go = SceneObject::Create("border");
  for (const BorderQuadParam& param : LayOut(data)) {
    const auto quad = DisplayObject::Create(param.Name, "WorldMap/Border", param.Size.x, param.Size.y, false);
    // A quad that can't be made is skipped, and the rest of the frame still appears.
    if (!quad) continue;
    quad->SetParent(m_Go);
    quad->SetPosition({param.Pos.x, 0, param.Pos.y});
    quad->SetColors(param.Colors);
    m_Quads.push_back(quad);
  }
  return true;
}

void BorderView::SetVisible(bool visible) {
  if (m_Go) m_Go->SetActive(visible);
}

void BorderView::Destroy() {
  // The list is emptied first, so a second call releases no quad twice.
  for (auto& quad : std::exchange(m_Quads, {})) DisplayObject::Release(quad);
  if (m_Go) m_Go->Destroy();
}

}  // namespace velmora
