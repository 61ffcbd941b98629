#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace velmora {
namespace {

using Kind = ShapedText::Kind;
using Unicode::LineBreak;

// Line metrics are the same for every face, so that a fallback glyph never moves its line.
constexpr float kLineHeightInEms = 1.26f;
constexpr float kBaselineBelowMiddleInEms = 0.36f;
constexpr float kSpriteAdvanceInEms = 1.25f;
constexpr float kRoundingSlack = 0.05f;
constexpr float kShrinkStep = 0.95f;
constexpr int kEllipsisDots = 3;

Kind KindOf(char32_t character, const SpanStyle& style) {
  if (style.Sprite >= 0) return Kind::Sprite;
  if (character == U'\n') return Kind::NewLine;
  return character <= U' ' || character == Unicode::kNoBreakSpace ? Kind::Blank : Kind::Glyph;
}

bool HasInk(const TextLayout::Glyph& glyph) {
  return glyph.Item.Type == Kind::Glyph || glyph.Item.Type == Kind::Sprite;
}

void AppendRun(ShapedText& text, FontFace& face, size_t first, size_t end) {
  const StyledText& source = text.Source;
  for (const ShapedGlyph& shape : face.Shape(source.Characters, first, end - first)) {
    const char32_t character = source.Characters[shape.Character];
    const bool startsCluster = !text.Items.empty() && text.Items.back().Shape.Character != shape.Character;
    ShapedText::Item& item = text.Items.emplace_back();
    item.Shape = shape;
    item.Face = &face;
    item.Style = source.StyleOfCharacter[shape.Character];
    item.Type = KindOf(character, source.Styles[item.Style]);
    if (startsCluster) item.BreakBefore = Unicode::BreakBefore(source.Characters, shape.Character);
    if (item.Type == Kind::Sprite) item.Shape.Advance = kSpriteAdvanceInEms;
    if (character < U' ' && character != U'\t') item.Shape.Advance = 0;
  }
}

}  // namespace

ShapedText::ShapedText(StyledText text, FontFamily family, bool bold) : Source(std::move(text)) {
  FontLibrary& fonts = FontLibrary::Instance();
  Dot.Face = &fonts.FaceFor(U'.', family, bold);
  if (Source.Characters.empty()) return;
  if (const auto dot = Dot.Face->Shape(U".", 0, 1); !dot.empty()) Dot.Shape = dot.front();

  FontFace* runFace = nullptr;
  size_t runStart = 0;
  for (size_t i = 0; i < Source.Characters.size(); ++i) {
    const SpanStyle& style = Source.Styles[Source.StyleOfCharacter[i]];
    const char32_t character = style.Sprite >= 0 ? U' ' : Source.Characters[i];
    if (runFace && Unicode::ExtendsPrevious(character)) continue;
    FontFace* face = &fonts.FaceFor(character, family, bold || style.Bold);
    if (face == runFace) continue;
    if (runFace) AppendRun(*this, *runFace, runStart, i);
    runFace = face;
    runStart = i;
  }
  AppendRun(*this, *runFace, runStart, Source.Characters.size());
}

TextLayout::TextLayout(const ShapedText& text, const TextFormat& format, Vector2 box) : m_Box(box) {
  Flow(text, format, format.FontSize);
  while (format.SmallestFontSize > 0 && m_FontSize > format.SmallestFontSize && (Overflows() || m_SplitsWord)) {
    Flow(text, format, std::max(format.SmallestFontSize, std::floor(m_FontSize * kShrinkStep)));
  }
  if (format.Ellipsis && Overflows()) Truncate(text);
  Align(format.Alignment);
}

Vector2 TextLayout::Measure(const ShapedText& text, const TextFormat& format, float width) {
  TextLayout layout;
  layout.m_Box = {width, kUnbounded};
  layout.Flow(text, format, format.FontSize);
  return {std::ceil(layout.m_Size.x), std::ceil(layout.m_Size.y)};
}

// A line's height includes empty room above and below the letters, which may stick out unseen.
float TextLayout::Leeway() const { return (kLineHeightInEms - 1) * m_FontSize; }

bool TextLayout::Overflows() const { return m_Size.x > 0 && (m_Size.x > m_Box.x + 1 || m_Size.y > m_Box.y + Leeway()); }

void TextLayout::Flow(const ShapedText& text, const TextFormat& format, float fontSize) {
  m_FontSize = fontSize;
  m_SplitsWord = false;
  m_Size = {0, 0};
  m_Lines.clear();
  m_Glyphs.clear();
  m_Glyphs.reserve(text.Items.size());
  for (const ShapedText::Item& item : text.Items) {
    const auto spanSize = text.Source.Styles[item.Style].Size;
    const float size = spanSize ? *spanSize * fontSize / format.FontSize : fontSize;
    m_Glyphs.push_back({item, 0, item.Shape.Advance * size, size});
  }

  // An empty text, and the end of one that closes with a line feed, is a line too.
  const float width = format.Wrap ? m_Box.x + kRoundingSlack : kUnbounded;
  size_t first = 0;
  bool more = true;
  while (more) {
    const size_t end = FindLineEnd(first, width);
    AddLine(first, end, text.Source.Characters.size(), format.LineHeight);
    more = end < m_Glyphs.size() || (end > first && m_Glyphs[end - 1].Item.Type == Kind::NewLine);
    first = end;
  }
}

// Breaks between words if it can, else at a no-break space or a hyphen, else inside the word.
size_t TextLayout::FindLineEnd(size_t first, float width) {
  size_t allowed = first;
  size_t reluctant = first;
  float pen = 0;
  for (size_t i = first; i < m_Glyphs.size(); ++i) {
    const Glyph& glyph = m_Glyphs[i];
    if (glyph.Item.Type == Kind::NewLine) return i + 1;
    if (glyph.Item.BreakBefore == LineBreak::Allowed) allowed = i;
    if (glyph.Item.BreakBefore == LineBreak::Reluctant) reluctant = i;
    pen += glyph.Advance;
    if (pen <= width || i == first || !HasInk(glyph) || glyph.Advance == 0) continue;
    if (allowed > first) return allowed;
    if (reluctant > first) return reluctant;
    m_SplitsWord = true;
    return i;
  }
  return m_Glyphs.size();
}

void TextLayout::AddLine(size_t first, size_t end, size_t characterCount, float lineHeight) {
  Line line{.FirstGlyph = first, .EndGlyph = end, .EndCharacter = characterCount, .Top = m_Size.y};
  float largest = first == end ? m_FontSize : 0;
  float pen = 0;
  for (size_t i = first; i < end; ++i) {
    Glyph& glyph = m_Glyphs[i];
    glyph.X = pen;
    pen += glyph.Advance;
    largest = std::max(largest, glyph.FontSize);
    if (HasInk(glyph)) line.Width = pen;
  }
  if (end > first && (end < m_Glyphs.size() || m_Glyphs[end - 1].Item.Type == Kind::NewLine)) {
    line.EndCharacter = m_Glyphs[end - 1].Item.Shape.Character;
  }
  line.Height = largest * kLineHeightInEms * lineHeight;
  line.Baseline = line.Top + line.Height / 2 + largest * kBaselineBelowMiddleInEms;
  m_Size = {std::max(m_Size.x, line.Width), line.Top + line.Height};
  m_Lines.push_back(line);
}

void TextLayout::Truncate(const ShapedText& text) {
  bool droppedLines = false;
  while (m_Lines.size() > 1 && m_Lines.back().Top + m_Lines.back().Height > m_Box.y + Leeway()) {
    m_Lines.pop_back();
    droppedLines = true;
  }

  std::vector<Glyph> kept;
  m_Size = {0, m_Lines.back().Top + m_Lines.back().Height};
  for (Line& line : m_Lines) {
    const size_t first = kept.size();
    kept.insert(kept.end(), m_Glyphs.begin() + line.FirstGlyph, m_Glyphs.begin() + line.EndGlyph);
    line.FirstGlyph = first;
    if (line.Width > m_Box.x + kRoundingSlack || (droppedLines && &line == &m_Lines.back())) {
      EndWithDots(line, text, kept);
    }
    line.EndGlyph = kept.size();
    m_Size.x = std::max(m_Size.x, line.Width);
  }
  m_Glyphs = std::move(kept);
}

void TextLayout::EndWithDots(Line& line, const ShapedText& text, std::vector<Glyph>& kept) const {
  Glyph dot{text.Dot, 0, text.Dot.Shape.Advance * m_FontSize, m_FontSize};
  const float room = m_Box.x - kEllipsisDots * dot.Advance;
  while (kept.size() > line.FirstGlyph && (!HasInk(kept.back()) || kept.back().X + kept.back().Advance > room)) {
    kept.pop_back();
  }
  if (kept.size() > line.FirstGlyph) dot.X = kept.back().X + kept.back().Advance;
  for (int i = 0; i < kEllipsisDots; ++i) {
    kept.push_back(dot);
    dot.X += dot.Advance;
  }
  line.Width = dot.X;
}

void TextLayout::Align(Vector2 alignment) {
  const float top = (m_Box.y - m_Size.y) * (1 - alignment.y);
  for (Line& line : m_Lines) {
    line.Left = (m_Box.x - line.Width) * alignment.x;
    line.Top += top;
    line.Baseline += top;
    for (size_t i = line.FirstGlyph; i < line.EndGlyph; ++i) m_Glyphs[i].X += line.Left;
  }
}

std::optional<uint32_t> TextLayout::StyleAt(Vector2 point) const {
  for (const Line& line : m_Lines) {
    if (point.y < line.Top || point.y >= line.Top + line.Height) continue;
    for (size_t i = line.FirstGlyph; i < line.EndGlyph; ++i) {
      const Glyph& glyph = m_Glyphs[i];
      if (point.x >= glyph.X && point.x < glyph.X + glyph.Advance) return glyph.Item.Style;
    }
  }
  return std::nullopt;
}

Rect TextLayout::CaretAt(size_t character) const {
  if (m_Lines.empty()) return {};
  const auto line = std::find_if(m_Lines.begin(), m_Lines.end() - 1,
                                 [character](const Line& candidate) { return character <= candidate.EndCharacter; });
  float x = line->Left;
  for (size_t i = line->FirstGlyph; i < line->EndGlyph && m_Glyphs[i].Item.Shape.Character < character; ++i) {
    x = m_Glyphs[i].X + m_Glyphs[i].Advance;
  }
  return {x, line->Top, 0, line->Height};
}

size_t TextLayout::CaretNearest(Vector2 point) const {
  if (m_Lines.empty()) return 0;
  const auto line = std::find_if(m_Lines.begin(), m_Lines.end() - 1,
                                 [point](const Line& candidate) { return point.y < candidate.Top + candidate.Height; });
  for (size_t i = line->FirstGlyph; i < line->EndGlyph; ++i) {
    if (point.x < m_Glyphs[i].X + m_Glyphs[i].Advance / 2) return m_Glyphs[i].Item.Shape.Character;
  }
  return line->EndCharacter;
}

}  // namespace velmora
