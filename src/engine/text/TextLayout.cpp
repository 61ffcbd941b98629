/*
 * Shapes a styled text once and sets the result into lines for a given box. ShapedText cuts the
 * characters into runs of one face and direction; TextLayout scales and breaks the items without
 * shaping them again. Its constructor flows the glyphs, shrinks the font while they do not fit,
 * cuts what still overflows, turns right-to-left stretches and aligns, in that order, as each step
 * needs the glyph ranges or widths left by the ones before. Until Align, X counts from the start
 * of the line; afterwards from the box, as StyleAt and the caret methods expect.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/text/Bidi.h"

namespace velmora {
namespace {

using Kind = ShapedText::Kind;
using Unicode::LineBreak;

// Line metrics are the same for every face, so that a fallback glyph never moves its line.
constexpr float kLineHeightInEms = 1.26f;
constexpr float kBaselineBelowMiddleInEms = 0.36f;
constexpr float kSpriteAdvanceInEms = 1.25f;
// Keeps a rounding error in the summed advances from breaking a line that just fits.
constexpr float kRoundingSlack = 0.05f;
constexpr float kShrinkStep = 0.95f;
constexpr int kEllipsisDots = 3;

// The order of the tests matters: a picture goes by its style whatever its character, and a line
// feed would also pass as a blank.
Kind KindOf(char32_t character, const SpanStyle& style) {
  if (style.Sprite >= 0) return Kind::Sprite;
  if (character == U'\n') return Kind::NewLine;
  return character <= U' ' || character == Unicode::kNoBreakSpace ? Kind::Blank : Kind::Glyph;
}

bool HasInk(const TextLayout::Glyph& glyph) {
  return glyph.Item.Type == Kind::Glyph || glyph.Item.Type == Kind::Sprite;
}

// The items stand in the order of the characters, which lines are broken in; a run that reads from right to left is
// drawn from its last character, and is turned round once its line is set (SetInReadingOrder).
void AppendRun(ShapedText& text, FontFace& face, size_t first, size_t end, bool rightToLeft) {
  const StyledText& source = text.Source;
  std::vector<ShapedGlyph> shapes = face.Shape(source.Characters, first, end - first);
  if (rightToLeft) std::ranges::reverse(shapes);
  for (const ShapedGlyph& shape : shapes) {
    const char32_t character = source.Characters[shape.Character];
    // One character may give several glyphs. A break is offered at the first of them, and at none
    // for the item that opens the text.
    const bool startsCluster = !text.Items.empty() && text.Items.back().Shape.Character != shape.Character;
    ShapedText::Item& item = text.Items.emplace_back();
    item.Shape = shape;
    item.Face = &face;
    item.Style = source.StyleOfCharacter[shape.Character];
    item.Type = KindOf(character, source.Styles[item.Style]);
    if (startsCluster) item.BreakBefore = Unicode::BreakBefore(source.Characters, shape.Character);
    if (item.Type == Kind::Sprite) item.Shape.Advance = kSpriteAdvanceInEms;
    // Control characters such as the line feed take no room; a tab keeps the width its face gives
    // it.
    if (character < U' ' && character != U'\t') item.Shape.Advance = 0;
  }
}

// Right-to-left words stand from right to left, and a left-to-right stretch inside them (a figure) from left to right
// again: from the highest level down, every stretch at that level or above turns round (Unicode's rule L2). The blanks
// at a line's end stay at its end. A line that reads from left to right throughout is left as it is.
void SetInReadingOrder(std::vector<TextLayout::Glyph>& glyphs, const TextLayout::Line& line,
                       const std::vector<uint8_t>& levelOfCharacter, const ShapedText::Item& dot) {
  // An ellipsis's dots close the line, whichever way it reads.
  const auto levelOf = [&levelOfCharacter, &dot](const TextLayout::Glyph& glyph) -> uint8_t {
    const ShapedGlyph& shape = glyph.Item.Shape;
    if (glyph.Item.Face == dot.Face && shape.Id == dot.Shape.Id && shape.Character == dot.Shape.Character) return 0;
    return shape.Character < levelOfCharacter.size() ? levelOfCharacter[shape.Character] : 0;
  };
  std::vector<uint8_t> levels;
  for (size_t i = line.FirstGlyph; i < line.EndGlyph; ++i) levels.push_back(levelOf(glyphs[i]));
  for (size_t i = levels.size(); i > 0 && !HasInk(glyphs[line.FirstGlyph + i - 1]); --i) levels[i - 1] = 0;
  if (std::ranges::none_of(levels, [](uint8_t level) { return level % 2 != 0; })) return;

  std::vector<size_t> order(levels.size());
  std::iota(order.begin(), order.end(), 0);
  // With levels 1 1 2 2, level 2 turns the order 0 1 2 3 into 0 1 3 2, and level 1 turns that into
  // 2 3 1 0: the figure comes first, in its own order, then the word reversed. Levels are looked
  // up through the order because earlier rounds have already moved it.
  for (int level = *std::ranges::max_element(levels); level >= 1; --level) {
    for (size_t start = 0; start < order.size();) {
      size_t end = start;
      while (end < order.size() && levels[order[end]] >= level) ++end;
      std::reverse(order.begin() + static_cast<std::ptrdiff_t>(start),
                   order.begin() + static_cast<std::ptrdiff_t>(end));
      // An item below the level is stepped over, so that the search moves on even when it finds no
      // stretch.
      start = end == start ? end + 1 : end;
    }
  }
  // Just X changes. The glyphs stay in character order in the array, so the ranges of the lines
  // remain valid.
  float pen = glyphs[line.FirstGlyph].X;
  for (const size_t index : order) {
    TextLayout::Glyph& glyph = glyphs[line.FirstGlyph + index];
    glyph.X = pen;
    pen += glyph.Advance;
  }
}

}  // namespace

ShapedText::ShapedText(StyledText text, FontFamily family, bool bold) : Source(std::move(text)) {
  FontLibrary& fonts = FontLibrary::Instance();
  Dot.Face = &fonts.FaceFor(U'.', family, bold);
  // An empty text has no run, and the last AppendRun would have no face to work with.
  if (Source.Characters.empty()) return;
  if (const auto dot = Dot.Face->Shape(U".", 0, 1); !dot.empty()) Dot.Shape = dot.front();

  // A run is shaped by one face, in one direction.
  const std::vector<uint8_t> levels = Unicode::BidiLevels(Source.Characters);
  // An empty list of levels counts as level 0 throughout.
  const auto levelAt = [&levels](size_t i) -> uint8_t { return levels.empty() ? 0 : levels[i]; };
  FontFace* runFace = nullptr;
  size_t runStart = 0;
  for (size_t i = 0; i < Source.Characters.size(); ++i) {
    const SpanStyle& style = Source.Styles[Source.StyleOfCharacter[i]];
    // A picture is looked up as a space, so that its placeholder character does not choose the
    // face.
    const char32_t character = style.Sprite >= 0 ? U' ' : Source.Characters[i];
    const bool sameLevel = levelAt(i) == levelAt(runStart);
    // A character that extends the one before stays in its run, even if the library would pick
    // another face for it. A change of level starts a new run all the same.
    if (runFace && sameLevel && Unicode::ExtendsPrevious(character)) continue;
    FontFace* face = &fonts.FaceFor(character, family, bold || style.Bold);
    if (face == runFace && sameLevel) continue;
    if (runFace) AppendRun(*this, *runFace, runStart, i, levelAt(runStart) % 2 != 0);
    runFace = face;
    runStart = i;
  }
  // Runs are added when the next one starts, so the last one is still open here.
  AppendRun(*this, *runFace, runStart, Source.Characters.size(), levelAt(runStart) % 2 != 0);
}

TextLayout::TextLayout(const ShapedText& text, const TextFormat& format, Vector2 box) : m_Box(box) {
  Flow(text, format, format.FontSize);
  // A split word counts as a misfit even if the lines fit the box. From 20 the sizes go 19, 18,
  // 17, 16; rounding down makes each try smaller, and the loop ends at the smallest size at the
  // latest.
  while (format.SmallestFontSize > 0 && m_FontSize > format.SmallestFontSize && (Overflows() || m_SplitsWord)) {
    Flow(text, format, std::max(format.SmallestFontSize, std::floor(m_FontSize * kShrinkStep)));
  }
  if (format.Ellipsis && Overflows()) Truncate(text);
  // Breaking and cutting work in character order, so the turning waits until the lines are final.
  if (const std::vector<uint8_t> levels = Unicode::BidiLevels(text.Source.Characters); !levels.empty()) {
    for (const Line& line : m_Lines) {
      if (line.EndGlyph > line.FirstGlyph) SetInReadingOrder(m_Glyphs, line, levels, text.Dot);
    }
  }
  Align(format.Alignment);
}

// Neither shrinks nor cuts: the size is that of the text at its full font size, rounded up.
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
    // Sizes set by tags shrink along with the text: 30 in a format of 20 becomes 15 when the font
    // is down to 10.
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
    // The second condition gives a closing line feed its empty line. That line has end equal to
    // first, which ends the loop.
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
    // The break lies before glyph i, so a mark on the line's first glyph gives no usable break,
    // hence the comparisons with first below.
    if (glyph.Item.BreakBefore == LineBreak::Allowed) allowed = i;
    if (glyph.Item.BreakBefore == LineBreak::Reluctant) reluctant = i;
    pen += glyph.Advance;
    // Blanks add to the pen but do not break the line, so they may hang over the edge; the next
    // glyph with ink is what breaks it. The first glyph is accepted at any width, or a narrow box
    // would yield empty lines without end.
    if (pen <= width || i == first || !HasInk(glyph) || glyph.Advance == 0) continue;
    if (allowed > first) return allowed;
    if (reluctant > first) return reluctant;
    // Tells the constructor that a smaller font may keep the word whole.
    m_SplitsWord = true;
    return i;
  }
  return m_Glyphs.size();
}

// Appends a line below the ones so far, whose total height is in m_Size.y. Its width ends at the
// last glyph with ink, so trailing blanks affect neither alignment nor overflow. An empty line
// takes its height from the base font size.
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
  // If another line follows, the last caret place here is before the closing line feed or other
  // last character, as the place after it belongs to that next line.
  if (end > first && (end < m_Glyphs.size() || m_Glyphs[end - 1].Item.Type == Kind::NewLine)) {
    line.EndCharacter = m_Glyphs[end - 1].Item.Shape.Character;
  }
  line.Height = largest * kLineHeightInEms * lineHeight;
  // With size 20 and a line height of 1 the line is 25.2 high and its baseline lies 12.6 + 7.2 =
  // 19.8 below the top.
  line.Baseline = line.Top + line.Height / 2 + largest * kBaselineBelowMiddleInEms;
  m_Size = {std::max(m_Size.x, line.Width), line.Top + line.Height};
  m_Lines.push_back(line);
}

void TextLayout::Truncate(const ShapedText& text) {
  bool droppedLines = false;
  // The first line stays even if it is too high for the box, so there is a line to put the dots
  // on.
  while (m_Lines.size() > 1 && m_Lines.back().Top + m_Lines.back().Height > m_Box.y + Leeway()) {
    m_Lines.pop_back();
    droppedLines = true;
  }

  std::vector<Glyph> kept;
  m_Size = {0, m_Lines.back().Top + m_Lines.back().Height};
  for (Line& line : m_Lines) {
    const size_t first = kept.size();
    // FirstGlyph and EndGlyph still index the old array here; they are changed to the new one
    // after the copy, EndGlyph last because the dots alter the count.
    kept.insert(kept.end(), m_Glyphs.begin() + line.FirstGlyph, m_Glyphs.begin() + line.EndGlyph);
    line.FirstGlyph = first;
    // Dots go on lines that are too wide, and on the last remaining line if others were dropped,
    // even when it fits.
    if (line.Width > m_Box.x + kRoundingSlack || (droppedLines && &line == &m_Lines.back())) {
      EndWithDots(line, text, kept);
    }
    line.EndGlyph = kept.size();
    m_Size.x = std::max(m_Size.x, line.Width);
  }
  m_Glyphs = std::move(kept);
}

// Expects the line's glyphs at the end of `kept`, with FirstGlyph already pointing there. In a box
// of 100 with dots 4 wide, glyphs go until the last one has ink and ends at 88 or before. If none
// is left, the dots start at 0.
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
  // A vertical alignment of 1 is the top and 0 the bottom, whereas horizontally 0 is the left. The
  // offsets are added to the positions, so this may run just once per layout.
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
      // The right edge is excluded, so a point between two glyphs belongs to the right one.
      if (point.x >= glyph.X && point.x < glyph.X + glyph.Advance) return glyph.Item.Style;
    }
  }
  return std::nullopt;
}

Rect TextLayout::CaretAt(size_t character) const {
  if (m_Lines.empty()) return {};
  // The search leaves out the last line, which is then the answer for a character beyond the
  // others. In "ab", line feed, "cd" the first line ends at character 2, so caret 2 is on it and
  // caret 3 on the second.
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
  // A point above the text falls on the first line and one below it on the last.
  const auto line = std::find_if(m_Lines.begin(), m_Lines.end() - 1,
                                 [point](const Line& candidate) { return point.y < candidate.Top + candidate.Height; });
  for (size_t i = line->FirstGlyph; i < line->EndGlyph; ++i) {
    // The left half of a glyph puts the caret before its character, the right half leaves it to
    // the next glyph or the line's end.
    if (point.x < m_Glyphs[i].X + m_Glyphs[i].Advance / 2) return m_Glyphs[i].Item.Shape.Character;
  }
  return line->EndCharacter;
}

}  // namespace velmora
