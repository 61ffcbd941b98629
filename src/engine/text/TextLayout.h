#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Math.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"
#include "engine/text/Unicode.h"

namespace velmora {

// A text turned into glyphs. It is independent of font size and box, so resizing never shapes again.
struct ShapedText {
  enum class Kind : uint8_t { Glyph, Blank, NewLine, Sprite };

  struct Item {
    ShapedGlyph Shape;
    FontFace* Face = nullptr;
    uint32_t Style = 0;
    Kind Type = Kind::Glyph;
    Unicode::LineBreak BreakBefore = Unicode::LineBreak::Never;
  };

  ShapedText() = default;
  ShapedText(StyledText text, FontFamily family, bool bold);

  StyledText Source;
  std::vector<Item> Items;
  Item Dot;  // an ellipsis is three of these
};

struct TextFormat {
  float FontSize = 32;
  float SmallestFontSize = 0;  // above 0: shrink down to this size until the text fits
  float LineHeight = 1;
  Vector2 Alignment{0, 0.5f};  // 0 is left and bottom, 1 right and top
  bool Wrap = true;
  bool Ellipsis = false;
};

// A shaped text set in a box. Positions are measured from the box's top-left corner, with y growing downwards.
class TextLayout {
 public:
  struct Glyph {
    ShapedText::Item Item;
    float X = 0;
    float Advance = 0;
    float FontSize = 0;
  };

  struct Line {
    size_t FirstGlyph = 0;
    size_t EndGlyph = 0;
    size_t EndCharacter = 0;  // where the caret stands at the end of this line
    float Left = 0;
    float Width = 0;
    float Top = 0;
    float Height = 0;
    float Baseline = 0;
  };

  static constexpr float kUnbounded = 1e7f;

  TextLayout() = default;
  TextLayout(const ShapedText& text, const TextFormat& format, Vector2 box);

  // The room the text takes at its full font size when lines may be `width` long.
  static Vector2 Measure(const ShapedText& text, const TextFormat& format, float width = kUnbounded);

  const std::vector<Glyph>& Glyphs() const { return m_Glyphs; }
  const std::vector<Line>& Lines() const { return m_Lines; }
  Vector2 Size() const { return m_Size; }
  float FontSize() const { return m_FontSize; }

  // Ink sticks out of the box, in spite of wrapping, shrinking and ellipsis.
  bool Overflows() const;

  // The style index of the glyph under a point.
  std::optional<uint32_t> StyleAt(Vector2 point) const;

  // The caret before a character, as a rectangle without width, and the caret nearest to a point.
  Rect CaretAt(size_t character) const;
  size_t CaretNearest(Vector2 point) const;

 private:
  void Flow(const ShapedText& text, const TextFormat& format, float fontSize);
  size_t FindLineEnd(size_t first, float width);
  void AddLine(size_t first, size_t end, size_t characterCount, float lineHeight);
  void Truncate(const ShapedText& text);
  void EndWithDots(Line& line, const ShapedText& text, std::vector<Glyph>& kept) const;
  void Align(Vector2 alignment);
  float Leeway() const;

  std::vector<Glyph> m_Glyphs;
  std::vector<Line> m_Lines;
  Vector2 m_Box{0, 0};
  Vector2 m_Size{0, 0};
  float m_FontSize = 0;
  bool m_SplitsWord = false;
};

}  // namespace velmora
