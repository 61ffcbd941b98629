/*
 * Draws each glyph once per face, pixel size and outline thickness and packs the pictures into
 * shared pages. Get answers from the map and, on a miss, has the face rasterise, Reserve find room
 * on the last page and CopyInto fill it. Entries point at pages, so both are dropped together, in
 * the input phase of the frame loop.
 */
#include "engine/text/GlyphAtlas.h"

#include "base/AppStatic.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Looks.h"
#include "engine/text/Font.h"

namespace velmora {
namespace {

constexpr int kPageSide = 1024;
constexpr size_t kMostPages = 8;
constexpr int kGutter = 2;
constexpr int kChannels = 4;
constexpr float kOutlineStepsPerPixel = 4;
constexpr float kThickestOutline = 32;

// Clear, but white, so that filtering does not darken the edges of the glyphs.
Ref<Texture> NewPage() {
  std::vector<uint8_t> pixels(kPageSide * kPageSide * kChannels, 255);
  for (size_t alpha = kChannels - 1; alpha < pixels.size(); alpha += kChannels) pixels[alpha] = 0;
  return MakeRef<Texture>(kPageSide, kPageSide, std::move(pixels));
}

void CopyInto(Texture& page, Vector2Int corner, const GlyphBitmap& bitmap) {
  const auto pixels = page.EditPixels();
  const int rowBytes = bitmap.Width * kChannels;
  for (int row = 0; row < bitmap.Height; ++row) {
    std::copy_n(&bitmap.Pixels[row * rowBytes], rowBytes,
                &pixels[((corner.y + row) * kPageSide + corner.x) * kChannels]);
  }
}

}  // namespace

GlyphAtlas::GlyphAtlas() { FrameLoop::Join(FramePhase::Input, {this, &GlyphAtlas::StartOverWhenFull}); }

GlyphAtlas& GlyphAtlas::Instance() { return AppStatic<GlyphAtlas>(); }

const GlyphAtlas::Entry& GlyphAtlas::Get(FontFace& face, uint32_t glyph, int pixelSize, float outlinePixels) {
  // Rounding up to quarter pixels lets close thicknesses share an entry: 1.1 becomes 5 steps and
  // is drawn at 1.25.
  const int outlineSteps = ToInt(std::ceil(Clamp(outlinePixels, 0.0f, kThickestOutline) * kOutlineStepsPerPixel));
  const auto [found, isNew] = m_Entries.try_emplace({&face, glyph, pixelSize, outlineSteps});
  Entry& entry = found->second;
  if (!isNew) return entry;

  const GlyphBitmap bitmap = face.Rasterize(glyph, pixelSize, outlineSteps / kOutlineStepsPerPixel);
  const Vector2Int size(bitmap.Width, bitmap.Height);
  // A glyph without pixels, or with a side above 1020, keeps the null page, and the stored entry
  // spares a second try.
  if (bitmap.Pixels.empty() || std::max(size.x, size.y) > kPageSide - 2 * kGutter) return entry;
  const Vector2Int corner = Reserve(size);
  CopyInto(*m_Pages.back(), corner, bitmap);
  // Rows run downwards but v runs upwards: 20 rows from y 2 start at v 1002/1024.
  const Vector2 uvMin = Vector2(corner.x, kPageSide - corner.y - size.y) / float{kPageSide};
  const Vector2 boundsMin(bitmap.Left, bitmap.Top - size.y);
  entry = {m_Pages.back().Get(), Rect::FromMinMax(uvMin, uvMin + Vector2(size) / float{kPageSide}),
           Rect::FromMinMax(boundsMin, boundsMin + Vector2(size))};
  return entry;
}

size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
  const size_t shape = size_t{key.Glyph} << 32 | static_cast<size_t>(key.PixelSize << 16 | key.OutlineSteps);
  return std::hash<const FontFace*>()(key.Face) * 31 + shape;
}

Vector2Int GlyphAtlas::Reserve(Vector2Int size) {
  // At x 1000 a glyph 30 wide would end at 1032 with its gutter, so it opens a new shelf.
  if (m_Pen.x + size.x + kGutter > kPageSide) m_Pen = {kGutter, m_Pen.y + std::exchange(m_ShelfHeight, 0) + kGutter};
  if (m_Pages.empty() || m_Pen.y + size.y + kGutter > kPageSide) {
    m_Pages.push_back(NewPage());
    m_Pen = {kGutter, kGutter};
    m_ShelfHeight = 0;
  }
  m_ShelfHeight = std::max(m_ShelfHeight, size.y);
  return std::exchange(m_Pen, m_Pen + Vector2Int(size.x + kGutter, 0));
}

// Only between frames, since a frame's draw lists point at the pages.
void GlyphAtlas::StartOverWhenFull() {
  // A frame may go past eight pages; they are dropped at the next input phase.
  if (m_Pages.size() <= kMostPages) return;
  m_Entries.clear();
  m_Pages.clear();
  Looks::ChangedEverywhere();
}

}  // namespace velmora
