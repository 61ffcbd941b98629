/*
 * Shapes, lays out and paints a styled text, doing each costly step only when needed. Shaped keeps
 * the result for the current text and style, and LayoutIn keeps one layout for the last box it was
 * asked for. Invalidate drops both and marks the rectangle's layout, so a setter that alters the
 * text or style must end there. Paint then goes over the same layout once for each of shadow,
 * outline and face.
 */
#include "engine/ui/Text.h"

#include <map>

#include "base/AppStatic.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/ui/Painter.h"

namespace velmora {
namespace {

// Fractions of the font size.
constexpr float kItalicSlant = 0.2f;
constexpr float kUnderlineDrop = 0.14f;
constexpr float kUnderlineThickness = 0.06f;
constexpr float kInlinePictureDrop = 0.2f;

// SetStyle ignores a style that is equal by this test, so a field added to the style must be
// compared here too, or changing it alone would have no effect.
bool IsSameStyle(const TextStyle& a, const TextStyle& b) {
  const TextFormat& x = a.Format;
  const TextFormat& y = b.Format;
  return x.FontSize == y.FontSize && x.SmallestFontSize == y.SmallestFontSize && x.LineHeight == y.LineHeight &&
         x.Alignment == y.Alignment && x.Wrap == y.Wrap && x.Ellipsis == y.Ellipsis && a.Family == b.Family &&
         a.Bold == b.Bold && a.Rich == b.Rich && a.Outline == b.Outline && a.OutlineWidth == b.OutlineWidth &&
         a.Shadow == b.Shadow && a.ShadowOffset == b.ShadowOffset;
}

// Inline pictures are few and painted in every frame of a chat, so each is kept once it has been found. That also
// keeps their texture while a draw list that holds it may still be drawn.
struct InlinePictures {
  std::map<int, Ref<Sprite>> ByNumber;
};

void PaintInlinePicture(Painter& painter, int number, const TextLayout::Glyph& glyph, Vector2 pen, float alpha) {
  // The lookup adds an empty entry for a new number. A picture that is not found leaves it empty
  // and is searched for again at the next painting.
  Ref<Sprite>& sprite = AppStatic<InlinePictures>().ByNumber[number];
  if (!sprite) sprite = AssetLibrary::Instance().FindSprite("Emoji/" + std::to_string(number));
  if (!sprite) return;
  painter.SetTexture(sprite->GetTexture().Get());
  painter.Quad({pen.x, pen.y - glyph.FontSize * kInlinePictureDrop, glyph.Advance, glyph.Advance}, sprite->Uv(),
               Color::White().WithAlpha(alpha));
}

void PaintUnderline(Painter& painter, const TextLayout::Glyph& glyph, Vector2 pen, const Color& color) {
  painter.SetTexture(nullptr);
  painter.Quad({pen.x, pen.y - glyph.FontSize * kUnderlineDrop, glyph.Advance, glyph.FontSize * kUnderlineThickness},
               {0, 0, 1, 1}, color);
}

// Bottom-left, top-left, top-right, bottom-right. A glyph's bounds and its place in the atlas both
// go through here, so their corners match.
std::array<Vector2, 4> CornersOf(const Rect& rect) {
  return {rect.Min(), Vector2(rect.x, rect.Max().y), rect.Max(), Vector2(rect.Max().x, rect.y)};
}

}  // namespace

void Text::SetText(const ShownText& text, std::source_location writer) {
  // Stored before the comparison, so the latest writer is known even when the text stays the same.
  m_Writer = writer;
  if (text.AsMarkup() == m_Text && text.Literal() == m_Literal) return;
  m_Text = text.AsMarkup();
  m_Literal = text.Literal();
  Invalidate();
}

void Text::SetStyle(const TextStyle& style) {
  if (IsSameStyle(m_Style, style)) return;
  m_Style = style;
  Invalidate();
}

void Text::SetFontSize(float size) {
  if (m_Style.Format.FontSize == size) return;
  m_Style.Format.FontSize = size;
  Invalidate();
}

std::optional<std::string> Text::LinkAt(Vector2 screenPoint) {
  const auto point = ScreenToLayout(screenPoint);
  const auto style = point ? Layout().StyleAt(*point) : std::nullopt;
  // -1 stands for no link, whether the point misses the text or its style has none.
  const int link = style ? Shaped().Source.Styles[*style].Link : -1;
  return link < 0 ? std::nullopt : std::optional(Shaped().Source.Links[link]);
}

std::optional<Vector2> Text::ScreenToLayout(Vector2 screenPoint) {
  const auto local = Transform().ScreenToLocal(screenPoint);
  const Rect rect = Transform().CurrentRect();
  // The layout counts right and down from the top-left corner, while Y grows upwards here: in a
  // rectangle that reaches up to 20, a local y of 15 becomes 5.
  return local ? std::optional(Vector2(local->x - rect.x, rect.Max().y - local->y)) : std::nullopt;
}

// Rounded up, since a box even slightly narrower than the text could wrap or shorten it.
float Text::PreferredWidth() { return std::ceil(TextLayout::Measure(Shaped(), m_Style.Format).x); }

float Text::PreferredHeight(float width) { return std::ceil(TextLayout::Measure(Shaped(), m_Style.Format, width).y); }

bool Text::Yields(Axis axis) const {
  const TextFormat& format = m_Style.Format;
  return axis == kHorizontal && (format.Wrap || format.Ellipsis || format.SmallestFontSize > 0);
}

void Text::Paint(Painter& painter, const Rect& rect) {
  const float outline = m_Style.Outline.a > 0 ? m_Style.OutlineWidth : 0;
  // Later passes cover earlier ones, so the face comes last. The shadow takes the outline's width
  // too, and so matches the outlined shape.
  if (m_Style.Shadow.a > 0) PaintPass(painter, rect, {m_Style.Shadow, outline, m_Style.ShadowOffset});
  if (outline > 0) PaintPass(painter, rect, {m_Style.Outline, outline});
  PaintPass(painter, rect, {});
}

void Text::Invalidate() {
  m_Shaped.reset();
  m_LayoutBox.reset();
  Transform().MarkLayoutDirty();
}

StyledText Text::Styled() const {
  return m_Style.Rich ? RichText::Parse(m_Text.Source()) : RichText::Unstyled(m_Literal);
}

const ShapedText& Text::Shaped() {
  if (!m_Shaped) m_Shaped.emplace(Styled(), m_Style.Family, m_Style.Bold);
  return *m_Shaped;
}

const TextLayout& Text::LayoutIn(Vector2 box) {
  // The box is empty after Invalidate and then differs from any size, which forces a new layout.
  if (std::exchange(m_LayoutBox, box) != box) m_Layout = TextLayout(Shaped(), m_Style.Format, box);
  return m_Layout;
}

void Text::PaintPass(Painter& painter, const Rect& rect, const Pass& pass) {
  const TextLayout& layout = LayoutIn(rect.Size());
  for (const TextLayout::Line& line : layout.Lines()) {
    // The start of the line is snapped, not each glyph, so the spacing within the line stays as
    // laid out.
    const Vector2 start = painter.SnapToPixel(Vector2(rect.x, rect.Max().y - line.Baseline) + pass.Offset);
    for (size_t i = line.FirstGlyph; i < line.EndGlyph; ++i) {
      const TextLayout::Glyph& glyph = layout.Glyphs()[i];
      PaintGlyph(painter, glyph, start + Vector2(glyph.X, 0), pass);
    }
  }
}

void Text::PaintGlyph(Painter& painter, const TextLayout::Glyph& glyph, Vector2 pen, const Pass& pass) {
  const ShapedText::Item& item = glyph.Item;
  const SpanStyle& span = Shaped().Source.Styles[item.Style];
  const float alpha = GetColor().a;
  // The component's own colour drops its alpha here because the next line applies it to every
  // tint; 0.5 would otherwise count twice and give 0.25.
  Color color = pass.Tint.value_or(span.Tint.value_or(GetColor().WithAlpha(1)));
  color.a *= alpha;
  if (!pass.Tint && span.Underline) PaintUnderline(painter, glyph, pen, color);
  if (!pass.Tint && item.Type == ShapedText::Kind::Sprite) PaintInlinePicture(painter, span.Sprite, glyph, pen, alpha);
  // Coloured glyphs, like underlines and inline pictures, appear only in the face pass, which has
  // no tint.
  if (item.Type != ShapedText::Kind::Glyph || (pass.Tint && item.Face->IsColored())) return;
  if (item.Face->IsColored()) color = Color::White().WithAlpha(alpha);

  const int pixels =
      Clamp(ToInt(std::round(glyph.FontSize * painter.PixelsPerUnit())), 1, GlyphAtlas::kLargestPixelSize);
  // Glyphs come from the atlas in whole pixel sizes, and this factor restores the exact size. A
  // size of 20 at 1.33 pixels a unit asks for 27 pixels, each 0.74 units wide. Past the largest
  // size the glyph is stretched.
  const float unitsPerPixel = glyph.FontSize / static_cast<float>(pixels);
  const auto& entry = GlyphAtlas::Instance().Get(*item.Face, item.Shape.Id, pixels, pass.Outline / unitsPerPixel);
  if (!entry.Page) return;
  const Vector2 origin = pen + Vector2(item.Shape.OffsetX, item.Shape.OffsetY) * glyph.FontSize;
  auto corners = CornersOf(entry.Bounds);
  for (Vector2& corner : corners) {
    // Italics lean by moving corners sideways in proportion to their height: 10 pixels above the
    // baseline goes 2 to the right, and below it goes left.
    corner = origin + Vector2(corner.x + (span.Italic ? corner.y * kItalicSlant : 0), corner.y) * unitsPerPixel;
  }
  painter.SetTexture(entry.Page);
  painter.Quad(corners, CornersOf(entry.Uv), color);
}

VELMORA_DEFINE_COMPONENT(Text);

}  // namespace velmora
