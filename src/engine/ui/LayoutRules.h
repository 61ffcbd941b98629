#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/Math.h"

namespace velmora {

// Indexes a Vector2.
enum Axis : int { kHorizontal = 0, kVertical = 1 };

struct Edges {
  float Top = 0;
  float Right = 0;
  float Bottom = 0;
  float Left = 0;

  Vector2 Total() const { return {Left + Right, Top + Bottom}; }
  // What is left of a rectangle whose y grows upwards.
  Rect Inset(const Rect& rect) const {
    return {rect.x + Left, rect.y + Bottom, rect.width - Left - Right, rect.height - Top - Bottom};
  }
};

struct Length {
  enum class Kind : uint8_t { Fixed, Content, Share };

  static constexpr Length Fixed(float units) { return {Kind::Fixed, units}; }
  static constexpr Length Content() { return {Kind::Content, 0}; }
  // A fraction of the room in the parent.
  static constexpr Length Share(float fraction) { return {Kind::Share, fraction}; }

  Kind Type = Kind::Fixed;
  float Value = 100;
};

// Start is left or top.
enum class Alignment : uint8_t { Start, Center, End, Stretch };

// What a rectangle asks of the container around it.
struct LayoutRules {
  static constexpr float kNoLimit = 1e7f;

  Length Size[2];
  Vector2 Min{0, 0};
  Vector2 Max{kNoLimit, kNoLimit};
  Edges Margin;
  // Kept free of anchored children. Layout groups have a padding of their own.
  Edges Padding;
  float Grow = 0;
  std::optional<Alignment> Align;
  // Placed by its anchors even in a layout group, and no part of its parent's content size.
  bool Floating = false;

  float Limit(Axis axis, float length) const { return glm::max(Min[axis], glm::min(Max[axis], length)); }
};

}  // namespace velmora
