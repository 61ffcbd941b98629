/*
 * Scatters decoration over the world and paints the world as a chart, both from the smooth fields
 * of the coast map. The scattering visits staggered places in a fixed order and takes its chances
 * from one generator seeded by the plan, so equal input gives an equal map. The chart involves no
 * chance.
 */
#include "worldgen/Decoration.h"

#include <cmath>
#include <random>

namespace velmora::worldgen {
namespace {

// Cells between the places that are considered, and between any of them and a city.
constexpr float kSpacing = 0.9f;
constexpr float kCityClearance = 3.2f;

struct Chance {
  Deco Kind;
  float Share;
};

// Each share is a plain probability as long as they add up to at most 1. With 0.3, 0.3 and 0.12, a
// dice of 0.65 falls to 0.35, 0.05 and -0.07 and picks the third; from 0.72 on the result is None.
Deco Roll(float dice, std::initializer_list<Chance> chances) {
  for (const Chance& chance : chances) {
    dice -= chance.Share;
    if (dice < 0) return chance.Kind;
  }
  return Deco::None;
}

Deco Choose(float offshore, float relief, float dice) {
  using enum Deco;
  // The bands run from the open sea inland, and each test relies on those before it having failed.
  // Relief counts only from 1.2 cells inland.
  if (offshore > 6) return Roll(dice, {{Whale, 0.0012f}});
  if (offshore > 0.7f) return None;
  if (offshore > 0.2f) return Roll(dice, {{Rocks, 0.09f}, {Wreck, 0.004f}});
  if (offshore > -0.4f) return None;
  if (offshore > -1.2f) return Roll(dice, {{Palm, 0.3f}, {Palms, 0.3f}, {Bush, 0.12f}});
  if (relief < CoastMap::kForestLine)
    return Roll(dice, {{Oak, 0.22f}, {Bush, 0.16f}, {Grove, 0.14f}, {Hamlet, 0.035f}});
  if (relief < CoastMap::kTreeLine - 0.1f)
    return Roll(dice, {{Grove, 0.42f}, {Pines, 0.16f}, {Oak, 0.08f}, {Hill, 0.04f}});
  if (relief < CoastMap::kTreeLine) return Roll(dice, {{Pines, 0.42f}, {Hill, 0.16f}});
  return Roll(dice, {{Mountain, 0.24f}, {Peaks, 0.17f}, {Pines, 0.06f}});
}

bool IsNearCity(const WorldPlan& plan, float x, float y) {
  const auto isNear = [&](Cell city) { return std::hypot(city.x + 0.5f - x, city.y + 0.5f - y) < kCityClearance; };
  return std::ranges::any_of(plan.Ports, isNear) || std::ranges::any_of(plan.KingCities, isNear);
}

Rgb Mix(const Rgb& from, const Rgb& to, float share) {
  const float t = std::clamp(share, 0.0f, 1.0f);
  return {std::lerp(from[0], to[0], t), std::lerp(from[1], to[1], t), std::lerp(from[2], to[2], t)};
}

}  // namespace

Grid<uint8_t> ScatterDecoration(const CoastMap& coast, const WorldPlan& plan) {
  Grid<uint8_t> map(kDecorationSize.x, kDecorationSize.y);
  std::mt19937 random(plan.Seed);
  // 24 bits are what a float holds exactly, so the result stays below 1 and never rounds up to it.
  const auto dice = [&] { return static_cast<float>(random() >> 8) / (1 << 24); };
  const float entryWidth = static_cast<float>(kDrawnWidth) / map.Width();
  const float entryHeight = static_cast<float>(kDrawnHeight) / map.Height();

  for (int row = 0; row * kSpacing < kWorldHeight; ++row) {
    for (int column = 0; column * kSpacing < kWorldWidth; ++column) {
      // Odd rows are shifted by half a step. The jitter leaves neighbouring places at least 0.4 *
      // 0.9 = 0.36 cells apart, more than an entry's third of a cell, so two do not share an
      // entry.
      const float across = (column + 0.5f * (row % 2) + 0.6f * dice()) * kSpacing + kMargin;
      const float up = (row + 0.6f * dice()) * kSpacing + kMargin;
      const Cell entry{static_cast<int>(across / entryWidth), static_cast<int>(up / entryHeight)};
      // The tests use the middle of the entry, since the map does not keep the exact place.
      const float x = (entry.x + 0.5f) * entryWidth - kMargin, y = (entry.y + 0.5f) * entryHeight - kMargin;
      // The third number is drawn even where nothing can stand, so the coast at one place does not
      // change the draws of later ones.
      const Deco kind = Choose(coast.Offshore(x, y), coast.Relief(x, y), dice());
      if (kind != Deco::None && !IsNearCity(plan, x, y)) map[entry] = static_cast<uint8_t>(kind);
    }
  }
  return map;
}

Picture PaintChart(const CoastMap& coast, int pixelsPerCell) {
  constexpr Rgb kDeep{0.09f, 0.27f, 0.42f}, kShoal{0.25f, 0.56f, 0.62f}, kInk{0.25f, 0.18f, 0.10f};
  constexpr Rgb kLowland{0.91f, 0.82f, 0.60f}, kUpland{0.70f, 0.66f, 0.41f}, kLine{0.96f, 0.87f, 0.62f};
  constexpr int kCellsPerLine = 50;

  return Picture::Painted(kWorldWidth * pixelsPerCell, kWorldHeight * pixelsPerCell, [&](int column, int row) {
    const float x = (column + 0.5f) / pixelsPerCell, y = (row + 0.5f) / pixelsPerCell;
    const float offshore = coast.Offshore(x, y);
    Rgb color;
    if (offshore > 0) {
      // Light lines that follow the coast about 3.3 cells apart (a full turn of the cosine) and
      // fade out to sea.
      const float engraving = std::max(0.0f, std::cos(offshore * 1.9f)) * std::exp(-offshore / 6);
      color = Mix(Mix(kDeep, kShoal, std::exp(-offshore / 11)), kLine, 0.22f * engraving);
    } else {
      color = Mix(kLowland, kUpland, (1 - std::exp(offshore / 14)) * (0.35f + coast.Relief(x, y)));
    }
    const int period = kCellsPerLine * pixelsPerCell;
    if (column % period == 0 || row % period == 0) color = Mix(color, offshore > 0 ? kLine : kInk, 0.2f);
    // The shore line is darkest 0.3 cells inland and ends 0.9 cells to either side of that.
    // Beyond, the share is negative and Mix takes it as 0.
    return Mix(color, kInk, 0.9f * (1 - std::abs(offshore + 0.3f) / 0.9f));
  });
}

}  // namespace velmora::worldgen
