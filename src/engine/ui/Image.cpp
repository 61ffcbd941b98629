#include "engine/ui/Image.h"

#include <numbers>

#include "engine/ui/Painter.h"

namespace velmora {
namespace {

constexpr Rect kWhole{0, 0, 1, 1};
constexpr int kOctants = 8;

// The part of `rect` that `share` is of the unit square.
Rect PartOf(const Rect& rect, const Rect& share) {
  return Rect::FromMinMax(rect.Min() + share.Min() * rect.Size(), rect.Min() + share.Max() * rect.Size());
}

Rect FitInto(const Rect& rect, Vector2 shape) {
  const Vector2 half = shape * std::min(rect.width / shape.x, rect.height / shape.y) / 2.0f;
  return Rect::FromMinMax(rect.Center() - half, rect.Center() + half);
}

// Where a ray from the middle of the unit square leaves it. Turns count clockwise from the top.
Vector2 RimPoint(float turns) {
  const float angle = turns * 2 * std::numbers::pi_v<float>;
  const Vector2 direction(std::sin(angle), std::cos(angle));
  return 0.5f + direction * 0.5f / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

void Image::SetSprite(Ref<Sprite> sprite) {
  m_Sprite = std::move(sprite);
  if (!IsBackground) Transform().MarkLayoutDirty();
}

void Image::SetNativeSize() {
  if (m_Sprite) Transform().SetSize(m_Sprite->Size());
}

float Image::PreferredWidth() { return m_Sprite && !IsBackground ? m_Sprite->Size().x : 0; }

float Image::PreferredHeight(float width) {
  if (!m_Sprite || IsBackground) return 0;
  return KeepAspect ? width * m_Sprite->Size().y / m_Sprite->Size().x : m_Sprite->Size().y;
}

void Image::Paint(Painter& painter, const Rect& rect) {
  if ((!m_Sprite && !DrawsWithoutSprite) || GetColor().a <= 0 || rect.IsEmpty()) return;
  const bool isGrey = m_Sprite && GetColor().WithAlpha(1) == Color::Red();
  if (isGrey) painter.SetGrey();
  const Color color = isGrey ? Color::White().WithAlpha(GetColor().a) : GetColor();
  painter.SetTexture(m_Sprite ? m_Sprite->GetTexture().Get() : nullptr);

  const Rect area = m_Sprite && KeepAspect ? FitInto(rect, m_Sprite->Size()) : rect;
  const Rect uv = m_Sprite ? m_Sprite->Uv() : kWhole;
  if (Fill == FillMethod::Clockwise || Fill == FillMethod::CounterClockwise) {
    PaintSector(painter, area, uv, color);
  } else if (m_Sprite && Tiled) {
    PaintTiled(painter, PartOf(area, FilledShare()), color);
  } else if (m_Sprite && m_Sprite->Border != Vector4(0)) {
    PaintSliced(painter, PartOf(area, FilledShare()), color);
  } else {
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
  switch (Fill) {
    case FillMethod::Left: return {0, 0, m_FillAmount, 1};
    case FillMethod::Right: return {1 - m_FillAmount, 0, m_FillAmount, 1};
    case FillMethod::Bottom: return {0, 0, 1, m_FillAmount};
    case FillMethod::Top: return {0, 1 - m_FillAmount, 1, m_FillAmount};
    default: return kWhole;
  }
}

void Image::PaintSliced(Painter& painter, const Rect& rect, const Color& color) const {
  const Vector2 low(m_Sprite->Border.x, m_Sprite->Border.y);
  const Vector2 high(m_Sprite->Border.z, m_Sprite->Border.w);
  // Borders that do not fit shrink.
  const Vector2 scale = glm::min(rect.Size() / glm::max(low + high, 1.0f), BorderScale);
  const Rect uv = m_Sprite->Uv();
  const Vector2 uvPerPixel = uv.Size() / m_Sprite->Size();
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
      const Vector2 size = glm::min(tile, rect.Size() - Vector2(x, y));
      painter.Quad({rect.x + x, rect.y + y, size.x, size.y}, PartOf(m_Sprite->Uv(), Rect::FromMinMax({}, size / tile)),
                   color);
    }
  }
}

// One triangle for each eighth of the turn, since each ends on a corner or in the middle of a side.
void Image::PaintSector(Painter& painter, const Rect& rect, const Rect& uv, const Color& color) const {
  const float sense = Fill == FillMethod::Clockwise ? 1 : -1;
  for (int octant = 0; octant < m_FillAmount * kOctants; ++octant) {
    const Vector2 from = RimPoint(sense * octant / kOctants);
    const Vector2 to = RimPoint(sense * std::min(m_FillAmount, (octant + 1.0f) / kOctants));
    const auto corners = [&](const Rect& in) {
      return std::array{in.Center(), in.Min() + from * in.Size(), in.Min() + to * in.Size(), in.Center()};
    };
    painter.Quad(corners(rect), corners(uv), color);
  }
}

void RawImage::Paint(Painter& painter, const Rect& rect) {
  if (!MainTexture) return;
  painter.SetTexture(MainTexture.Get());
  painter.Quad(rect, UvRect, GetColor());
}

VELMORA_DEFINE_COMPONENT(Image);
VELMORA_DEFINE_COMPONENT(RawImage);

}  // namespace velmora
