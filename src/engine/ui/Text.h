#pragma once

#include <optional>
#include <source_location>
#include <string>

#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace velmora {

struct TextStyle {
  TextFormat Format;
  FontFamily Family = FontFamily::Sans;
  bool Bold = false;
  // Whether tags are markup.
  bool Rich = true;
  Color Outline = Color::Clear();
  float OutlineWidth = 2;
  Color Shadow = Color::Clear();
  Vector2 ShadowOffset{0, -2};
};

// Shows a text: the client's markup as such, plain words as they are (escaped). `<sprite=3>` in markup is the picture
// "Emoji/3".
class Text : public Graphic {
 public:
  VELMORA_COMPONENT(Text)

  // The markup that it shows.
  const std::string& GetText() const { return m_Text.Source(); }
  const Markup& GetMarkup() const { return m_Text; }
  virtual void SetText(const ShownText& text, std::source_location writer = std::source_location::current());
  // The line of code that last set the text, so that a test can say which line fills what it read.
  const std::source_location& Writer() const { return m_Writer; }

  const TextStyle& Style() const { return m_Style; }
  void SetStyle(const TextStyle& style);
  float FontSize() const { return m_Style.Format.FontSize; }
  void SetFontSize(float size);

  // The text as it is set in the rectangle now.
  const TextLayout& Layout() { return LayoutIn(Transform().Size()); }
  // The id of the `<link=id>` under a screen point.
  std::optional<std::string> LinkAt(Vector2 screenPoint);
  // From a screen point to the coordinates of Layout.
  std::optional<Vector2> ScreenToLayout(Vector2 screenPoint);

  float PreferredWidth() override;
  float PreferredHeight(float width) override;
  bool Yields(Axis axis) const override;
  void Paint(Painter& painter, const Rect& rect) override;

 protected:
  // The characters to show, and their styles.
  virtual StyledText Styled() const;

 private:
  // The shadow, the outline and the letters are drawn one over the other.
  struct Pass {
    std::optional<Color> Tint;
    float Outline = 0;
    Vector2 Offset{0, 0};
  };

  void Invalidate();
  const ShapedText& Shaped();
  const TextLayout& LayoutIn(Vector2 box);
  void PaintPass(Painter& painter, const Rect& rect, const Pass& pass);
  void PaintGlyph(Painter& painter, const TextLayout::Glyph& glyph, Vector2 pen, const Pass& pass);

  Markup m_Text;
  // What it shows while its style takes no tags.
  std::string m_Literal;
  std::source_location m_Writer;
  TextStyle m_Style;
  std::optional<ShapedText> m_Shaped;
  TextLayout m_Layout;
  std::optional<Vector2> m_LayoutBox;
};

}  // namespace velmora
