/*
 * Turns sprites and textures into textured quads inside the rectangle given to Paint. A turning
 * fill is painted as a sector; otherwise tiling comes first, then nine slices for a sprite with
 * borders, and last a single quad. The straight fills are expressed as a share of the unit square,
 * which PartOf applies to the rectangle and, for the single quad, to the texture as well. Setters
 * that can alter the preferred size mark the layout besides the painting.
 */
#include "engine/ui/Image.h"

#include <numbers>

#include "engine/ui/Painter.h"

namespace velmora {
namespace {

constexpr Rect kWhole{0, 0, 1, 1};
constexpr int kOctants = 8;

// The part of `rect` that `share` is of the unit square.
Rect PartOf(const Rect& rect, const Rect& share) {
  // For a rectangle that starts at x 10 and is 200 wide, a share from 0.25 to 0.75 gives 60 to
  // 160.
  return Rect::FromMinMax(rect.Min() + share.Min() * rect.Size(), rect.Min() + share.Max() * rect.Size());
}

// The tighter side sets the scale: a shape of 100 by 50 in a square of 200 grows by min(2, 4) and
// becomes 200 by 100, centred. Both sides of the shape must be above 0.
Rect FitInto(const Rect& rect, Vector2 shape) {
  const Vector2 half = shape * std::min(rect.width / shape.x, rect.height / shape.y) / 2.0f;
  return Rect::FromMinMax(rect.Center() - half, rect.Center() + half);
}

// Where a ray from the middle of the unit square leaves it. Turns count clockwise from the top.
Vector2 RimPoint(float turns) {
  const float angle = turns * 2 * std::numbers::pi_v<float>;
  const Vector2 direction(std::sin(angle), std::cos(angle));
  // Dividing by the larger component pushes the point from the circle out to the square: an eighth
  // of a turn gives the corner (1, 1), and a quarter gives (1, 0.5).
  return 0.5f + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
}

// Each setter marks only a real change, so that code that sets a look in every frame costs no painting.
template <class T>
bool Replace(T& member, T value) {
  if (member == value) return false;
  member = std::move(value);
  return true;
}

}  // namespace

void Image::SetSprite(Ref<Sprite> sprite) {
  if (Replace(m_Sprite, std::move(sprite))) MarkRepaint();
  if (!m_IsBackground) Transform().MarkLayoutDirty();
}

void Image::SetFillAmount(float amount) {
  // Asking for more than 0, and not for less, also turns a NaN into 0.
  if (Replace(m_FillAmount, amount > 0 ? std::min(amount, 1.0f) : 0)) MarkRepaint();
}

void Image::SetFill(FillMethod fill) {
  if (Replace(m_Fill, fill)) MarkRepaint();
}

void Image::SetKeepAspect(bool keep) {
  if (!Replace(m_KeepAspect, keep)) return;
  MarkRepaint();
  Transform().MarkLayoutDirty();
}

void Image::SetTiled(bool tiled) {
  if (Replace(m_Tiled, tiled)) MarkRepaint();
}

void Image::SetBorderScale(float scale) {
  if (Replace(m_BorderScale, scale)) MarkRepaint();
}

void Image::SetDrawsWithoutSprite(bool draws) {
  if (Replace(m_DrawsWithoutSprite, draws)) MarkRepaint();
}

void Image::SetIsBackground(bool background) {
  if (!Replace(m_IsBackground, background)) return;
  MarkRepaint();
  Transform().MarkLayoutDirty();
}

void RawImage::SetMainTexture(Ref<Texture> texture) {
  if (Replace(m_MainTexture, std::move(texture))) MarkRepaint();
}

void RawImage::SetUvRect(const Rect& uv) {
  if (Replace(m_UvRect, uv)) MarkRepaint();
}

void Image::SetNativeSize() {
  if (m_Sprite) Transform().SetSize(m_Sprite->Size());
}

float Image::PreferredWidth() { return m_Sprite && !m_IsBackground ? m_Sprite->Size().x : 0; }

float Image::PreferredHeight(float width) {
  if (!m_Sprite || m_IsBackground) return 0;
  // With the aspect kept, a sprite of 200 by 50 that gets a width of 100 asks for a height of 25.
  return m_KeepAspect ? width * m_Sprite->Size().y / m_Sprite->Size().x : m_Sprite->Size().y;
}

void Image::Paint(Painter& painter, const Rect& rect) {
  if ((!m_Sprite && !m_DrawsWithoutSprite) || GetColor().a <= 0 || rect.IsEmpty()) return;
  // Alpha is left out of the comparison, so a grey picture stays grey while it fades. White then
  // replaces the red, which would otherwise tint it. Without a sprite, red is simply red.
  const bool isGrey = m_Sprite && GetColor().WithAlpha(1) == Color::Red();
  if (isGrey) painter.SetGrey();
  const Color color = isGrey ? Color::White().WithAlpha(GetColor().a) : GetColor();
  painter.SetTexture(m_Sprite ? m_Sprite->GetTexture().Get() : nullptr);

  const Rect area = m_Sprite && m_KeepAspect ? FitInto(rect, m_Sprite->Size()) : rect;
  const Rect uv = m_Sprite ? m_Sprite->Uv() : kWhole;
  // The turning fills are tested first, so with them tiling and borders have no effect.
  if (m_Fill == FillMethod::Clockwise || m_Fill == FillMethod::CounterClockwise) {
    PaintSector(painter, area, uv, color);
  } else if (m_Sprite && m_Tiled) {
    PaintTiled(painter, PartOf(area, FilledShare()), color);
  } else if (m_Sprite && m_Sprite->Border != Vector4(0)) {
    // Only the rectangle is cut to the filled share here, not the texture: a half-full bar is a
    // shorter bar that still has both its ends.
    PaintSliced(painter, PartOf(area, FilledShare()), color);
  } else {
    // Rectangle and texture are cut alike, so the fill uncovers the picture instead of squeezing
    // it.
    painter.Quad(PartOf(area, FilledShare()), PartOf(uv, FilledShare()), color);
  }
}

bool Image::ReadAnimated(AnimatedProperty property, Vector4& value) const {
  if (property != AnimatedProperty::Fill) return Graphic::ReadAnimated(property, value);
  value.x = m_FillAmount;
  return true;
}

bool Image::WriteAnimated(AnimatedProperty property, const Vector4& value) {
  if (property != AnimatedProperty::Fill) return Graphic::WriteAnimated(property, value);
  SetFillAmount(value.x);
  return true;
}

Rect Image::FilledShare() const {
  switch (m_Fill) {
    case FillMethod::Left: return {0, 0, m_FillAmount, 1};
    // An amount of 0.25 covers 0.75 to 1, so the right edge stays put as it grows.
    case FillMethod::Right: return {1 - m_FillAmount, 0, m_FillAmount, 1};
    case FillMethod::Bottom: return {0, 0, 1, m_FillAmount};
    case FillMethod::Top: return {0, 1 - m_FillAmount, 1, m_FillAmount};
    default: return kWhole;
  }
}

void Image::PaintSliced(Painter& painter, const Rect& rect, const Color& color) const {
  // The border holds left and bottom in x and y, right and top in z and w. The 1 in the scale
  // below keeps a side without borders from dividing by zero.
  const Vector2 low(m_Sprite->Border.x, m_Sprite->Border.y);
  const Vector2 high(m_Sprite->Border.z, m_Sprite->Border.w);
  // Borders that do not fit shrink.
  const Vector2 scale = glm::min(rect.Size() / glm::max(low + high, 1.0f), m_BorderScale);
  const Rect uv = m_Sprite->Uv();
  const Vector2 uvPerPixel = uv.Size() / m_Sprite->Size();
  // Borders of 20 on both sides of a rectangle 30 wide get the scale 0.75 and cut at 15 from
  // either end, which leaves the middle column empty. The texture cuts ignore the scale, so
  // corners shrink whole.
  const Vector2 cuts[] = {rect.Min(), rect.Min() + low * scale, rect.Max() - high * scale, rect.Max()};
  const Vector2 uvCuts[] = {uv.Min(), uv.Min() + low * uvPerPixel, uv.Max() - high * uvPerPixel, uv.Max()};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto cell = [&](const Vector2* at) {
        return Rect::FromMinMax({at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y});
      };
      painter.Quad(cell(cuts), cell(uvCuts), color);
    }
  }
}

void Image::PaintTiled(Painter& painter, const Rect& rect, const Color& color) const {
  const Vector2 tile = m_Sprite->Size();
  for (float y = 0; y < rect.height; y += tile.y) {
    for (float x = 0; x < rect.width; x += tile.x) {
      // The last tile of a row or column is cut, not squeezed: with tiles of 100 across a width of
      // 250 the third is 50 wide and shows half of the sprite.
      const Vector2 size = glm::min(tile, rect.Size() - Vector2(x, y));
      painter.Quad({rect.x + x, rect.y + y, size.x, size.y}, PartOf(m_Sprite->Uv(), Rect::FromMinMax({}, size / tile)),
                   color);
    }
  }
}

// One triangle for each eighth of the turn, since each ends on a corner or in the middle of a side.
void Image::PaintSector(Painter& painter, const Rect& rect, const Rect& uv, const Color& color) const {
  const float sense = m_Fill == FillMethod::Clockwise ? 1 : -1;
  // An amount of 0.3 gives 2.4 eighths, hence three triangles, the last running only from 0.25 to
  // 0.3 of the turn.
  for (int octant = 0; octant < m_FillAmount * kOctants; ++octant) {
    const Vector2 from = RimPoint(sense * octant / kOctants);
    const Vector2 to = RimPoint(sense * std::min(m_FillAmount, (octant + 1.0f) / kOctants));
    const auto corners = [&](const Rect& in) {
      // A quad wants four corners, so the middle is given twice to make a triangle.
      return std::array{in.Center(), in.Min() + from * in.Size(), in.Min() + to * in.Size(), in.Center()};
    };
    painter.Quad(corners(rect), corners(uv), color);
  }
}

void RawImage::Paint(Painter& painter, const Rect& rect) {
  if (!m_MainTexture) return;
  painter.SetTexture(m_MainTexture.Get());
  painter.Quad(rect, m_UvRect, GetColor());
}

VELMORA_DEFINE_COMPONENT(Image);
VELMORA_DEFINE_COMPONENT(RawImage);

}  // namespace velmora
