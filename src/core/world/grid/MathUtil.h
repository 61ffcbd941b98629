#pragma once

#include <array>

#include "engine/scene/Math.h"

namespace velmora {

// The neighbours of a cell: first the four that share an edge, then the diagonal ones. Top is +y.
enum class ENeighborType {
  None = -1,
  Left,
  Top,
  Right,
  Bottom,
  Num4,
  LeftTop = Num4,
  LeftBottom,
  RightTop,
  RightBottom,
  Num8
};

struct MathUtil {
  static constexpr float fEpsilon = 0.000001f;

  // Indexed by ENeighborType.
  static constexpr std::array<Vector2Int, 8> NeighborOffset{
      {{-1, 0}, {0, 1}, {1, 0}, {0, -1}, {-1, 1}, {-1, -1}, {1, 1}, {1, -1}}};

  // Bit n stands for the neighbour of type n.
  static constexpr int NeighborFlagLeft = 1;
  static constexpr int NeighborFlagTop = 2;
  static constexpr int NeighborFlagRight = 4;
  static constexpr int NeighborFlagBottom = 8;
  static constexpr int NeighborFlagLeftTop = 16;
  static constexpr int NeighborFlagLeftBottom = 32;
  static constexpr int NeighborFlagRightTop = 64;
  static constexpr int NeighborFlagRightBottom = 128;

  static constexpr ENeighborType Opposite(ENeighborType type) {
    using enum ENeighborType;
    constexpr ENeighborType kOpposites[] = {Right, Bottom, Left, Top, RightBottom, RightTop, LeftBottom, LeftTop};
    return type >= Left && type < Num8 ? kOpposites[static_cast<int>(type)] : None;
  }
};

}  // namespace velmora
