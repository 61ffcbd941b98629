/*
 * Turns the grid of sea and land into two smooth fields, a signed distance from the waterline and
 * a relief, and paints both into control tiles. The distance comes first, since the relief takes
 * its kind and its strength from it. Both are read through one bicubic sampler, which also serves
 * places between cell centres and beyond the grid.
 */
#include "worldgen/CoastMap.h"

#include <cmath>

#include "worldgen/Noise.h"

namespace velmora::worldgen {
namespace {

constexpr int kTexelsPerCell = 2;
// The distances that fill the red and the green channel, to either side of the waterline.
constexpr float kNearRange = 2;
constexpr float kFarRange = 12;
// Smoothing may not bring the waterline closer than this to the middle of a cell.
constexpr float kClearance = 0.2f;

float Clamped(const Grid<float>& field, int x, int y) {
  return field[{std::clamp(x, 0, field.Width() - 1), std::clamp(y, 0, field.Height() - 1)}];
}

// The distance from each cell to the nearest one of the other kind. Two sweeps hand on the nearest found so far.
Grid<float> DistanceTo(const SeaGrid& sea, bool toSea) {
  // Farther off than any real find, yet its squared distance still fits an int. If the grid has no
  // cell of the wanted kind, this stays and the distances run into the thousands.
  constexpr Cell kNowhere{-5000, -5000};
  Grid<Cell> nearest(sea.Width(), sea.Height(), kNowhere);
  const auto squared = [](Cell a, Cell b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y); };
  const auto improve = [&](Cell cell) {
    if ((sea[cell] != 0) == toSea) nearest[cell] = cell;
    nearest.ForEachNear(cell, 1, [&](Cell neighbour) {
      if (squared(nearest[neighbour], cell) < squared(nearest[cell], cell)) nearest[cell] = nearest[neighbour];
    });
  };
  sea.ForEach(improve);
  // A find reaches only cells visited after it, so the second sweep runs from the last cell back
  // to the first.
  sea.ForEach([&](Cell cell) { improve({sea.Width() - 1 - cell.x, sea.Height() - 1 - cell.y}); });

  Grid<float> distance(sea.Width(), sea.Height());
  sea.ForEach([&](Cell cell) { distance[cell] = std::sqrt(static_cast<float>(squared(nearest[cell], cell))); });
  return distance;
}

Grid<float> Smoothed(const Grid<float>& field, Cell step) {
  // A grid of its own, because smoothing in place would mix in neighbours that are already
  // smoothed.
  Grid<float> smooth(field.Width(), field.Height());
  field.ForEach([&](Cell c) {
    smooth[c] =
        (Clamped(field, c.x - step.x, c.y - step.y) + 2 * field[c] + Clamped(field, c.x + step.x, c.y + step.y)) / 4;
  });
  return smooth;
}

// Without the smoothing every coast would be a staircase of cells.
Grid<float> MeasureOffshore(const SeaGrid& sea) {
  const Grid<float> toLand = DistanceTo(sea, false), toSea = DistanceTo(sea, true);
  Grid<float> offshore(sea.Width(), sea.Height());
  // Distances run between cell centres and the waterline lies halfway: next to the shore a sea
  // cell gets 1 - 0.5 = 0.5 and a land cell 0.5 - 1 = -0.5.
  sea.ForEach([&](Cell cell) { offshore[cell] = sea[cell] ? toLand[cell] - 0.5f : 0.5f - toSea[cell]; });
  for (int pass = 0; pass < 2; ++pass) offshore = Smoothed(Smoothed(offshore, {1, 0}), {0, 1});
  // One pass alone lifts a single land cell in open sea from -0.5 to about 0.35, which would drown
  // it. This sets it to -0.2.
  sea.ForEach([&](Cell cell) {
    offshore[cell] = sea[cell] ? std::max(offshore[cell], kClearance) : std::min(offshore[cell], -kClearance);
  });
  return offshore;
}

// Runs through p[1] at t = 0 and p[2] at t = 1; the outer two only shape the slope.
float CatmullRom(const std::array<float, 4>& p, float t) {
  return p[1] +
         0.5f * t * (p[2] - p[0] + t * (2 * p[0] - 5 * p[1] + 4 * p[2] - p[3] + t * (3 * (p[1] - p[2]) + p[3] - p[0])));
}

}  // namespace

CoastMap::CoastMap(const GeneratedWorld& world, uint32_t seed)
    : m_Offshore(MeasureOffshore(world.Sea)), m_Relief(kWorldWidth, kWorldHeight) {
  const Noise hills(seed + 10, 9, 2), ranges(seed + 11, 45, 2), deeps(seed + 12, 22, 2);
  m_Relief.ForEach([&](Cell cell) {
    const auto x = static_cast<float>(cell.x), y = static_cast<float>(cell.y);
    const float offshore = m_Offshore[cell];
    // Nothing at the waterline and about 0.63 at 2.6 cells from it, so land and sea floor both
    // flatten towards the shore.
    const float rise = 1 - std::exp(-std::abs(offshore) / 2.6f);
    m_Relief[cell] =
        rise * (offshore > 0 ? 0.55f + 0.7f * deeps(x, y) : 0.52f + 0.42f * hills(x, y) + 0.3f * ranges(x, y));
  });
}

float CoastMap::Sample(const Grid<float>& field, float x, float y) {
  // Values belong to cell centres, hence the half. x = 7.25 gives left = 6, columns 5 to 8 and t =
  // 0.75; at 7.5 the result is exactly column 7.
  const float left = std::floor(x - 0.5f), bottom = std::floor(y - 0.5f);
  std::array<float, 4> rows{}, row{};
  for (int j = 0; j < 4; ++j) {
    for (int i = 0; i < 4; ++i)
      row[i] = Clamped(field, static_cast<int>(left) + i - 1, static_cast<int>(bottom) + j - 1);
    rows[j] = CatmullRom(row, x - 0.5f - left);
  }
  return CatmullRom(rows, y - 0.5f - bottom);
}

Picture CoastMap::PaintTile(Cell tile, Cell tileCount) const {
  const Cell steps{kDrawnWidth * kTexelsPerCell / tileCount.x, kDrawnHeight * kTexelsPerCell / tileCount.y};
  // The extra column and row repeat the first ones of the next tile, so that neighbours agree
  // along their seam.
  return Picture::Painted(steps.x + 1, steps.y + 1, [&](int column, int row) {
    const float x = static_cast<float>(tile.x * steps.x + column) / (steps.x * tileCount.x) * kDrawnWidth - kMargin;
    const float y = static_cast<float>(tile.y * steps.y + row) / (steps.y * tileCount.y) * kDrawnHeight - kMargin;
    const float offshore = Offshore(x, y);
    // 0.5 is the waterline in both channels. One cell out at sea gives 0.75 in red and about 0.54
    // in green.
    return Rgb{0.5f + offshore / (2 * kNearRange), 0.5f + offshore / (2 * kFarRange), Relief(x, y)};
  });
}

}  // namespace velmora::worldgen
