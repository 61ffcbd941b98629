#include <gmock/gmock.h>

#include "base/Strings.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

namespace velmora {
namespace {

using testing::ElementsAre;

ShapedText Shape(std::string_view markup) { return {RichText::Parse(markup), FontFamily::Sans, false}; }

// The lines of `text` in a box just wide enough for `widest`.
std::vector<std::string> Wrap(std::string_view text, std::string_view widest) {
  const ShapedText shaped = Shape(text);
  const TextLayout layout(shaped, {}, {TextLayout::Measure(Shape(widest), {}).x, 1000});
  std::vector<std::string> lines;
  for (const auto& line : layout.Lines()) {
    std::u32string characters;
    for (size_t i = line.FirstGlyph; i < line.EndGlyph; ++i) {
      characters += shaped.Source.Characters[layout.Glyphs()[i].Item.Shape.Character];
    }
    lines.emplace_back(Trim(ReplaceAll(ToUtf8(characters), "\u00A0", " ")));
  }
  return lines;
}

TEST(RichTextTest, TagsNestAndAnythingElseStaysVisible) {
  const StyledText text = RichText::Parse("<color=#F00>a<b><color=\"#0000ff80\">b</color>c</b></color>d");
  const auto style = [&](size_t character) { return text.Styles[text.StyleOfCharacter[character]]; };
  EXPECT_EQ(style(1).Tint, Color::FromBytes(0, 0, 255, 128));
  EXPECT_EQ(style(2).Tint, Color::Red());
  EXPECT_TRUE(style(2).Bold);
  EXPECT_FALSE(style(3).Tint || style(3).Bold);

  for (const char* literal : {"a < b > c", "<NoKey>Title", "<color=#12>x", "<size=>", "<sprite=-1>", "<", "<>"}) {
    EXPECT_EQ(RichText::Strip(literal), literal);
  }
  EXPECT_EQ(RichText::Strip("x</color></b>\xFF"), "x\uFFFD");
}

TEST(RichTextTest, AnEscapedTextShowsLiterallyButForTheTagsThatAreKept) {
  for (const char* hostile : {"<size=400>BIG", "<<b>b>", "<lt>", "</color><link=1,2>here"}) {
    EXPECT_EQ(RichText::Strip("<b>" + RichText::Escape(hostile) + "</b>"), hostile);
  }
  const auto isEmoji = [](std::string_view tag) { return tag.starts_with("sprite="); };
  EXPECT_EQ(RichText::Strip(RichText::Escape("<b><sprite=3>", isEmoji)), "<b>\uFFFC");
}

TEST(TextLayoutTest, BreaksLinesWhereAReaderExpects) {
  EXPECT_THAT(Wrap("all hands on deck", "all hands o"), ElementsAre("all hands", "on deck"));
  EXPECT_THAT(Wrap("all\u00A0hands\u00A0on\u00A0deck", "all hands o"), ElementsAre("all hands", "on deck"));
  EXPECT_THAT(Wrap("0000000", "000"), ElementsAre("000", "000", "0"));
  EXPECT_THAT(Wrap("扬帆起航。出发", "扬帆起航"), ElementsAre("扬帆起", "航。出发"));
  EXPECT_THAT(Wrap("a\n\nb\n", "wide"), ElementsAre("a", "", "b", ""));
  EXPECT_THAT(Wrap("ab", ""), ElementsAre("a", "b"));
  EXPECT_THAT(Wrap("1、Only the latest", "1、Only the"), ElementsAre("1、Only the", "latest"));
  EXPECT_THAT(Wrap("1、Only the latest", "1、Only"), ElementsAre("1、Only", "the", "latest"));
  EXPECT_THAT(Wrap("1、Only", "1、On"), ElementsAre("1、On", "ly"));
  EXPECT_THAT(Wrap("一、扬帆", "一、扬"), ElementsAre("一、扬", "帆"));
}

TEST(TextLayoutTest, EveryShippedScriptHasGlyphs) {
  for (const auto& item : Shape("Ship Корабль 船 배 ⛵😀 ★→ ספינה سفينة").Items) {
    EXPECT_NE(item.Shape.Id, 0u) << "character " << item.Shape.Character;
  }
}

// Runs are shaped once and kept, so a run must be found again by its characters and its place in its text alone,
// also after the face has forgotten what it kept.
TEST(TextLayoutTest, AKeptRunIsTheRunAsked) {
  FontFace& face = FontLibrary::Instance().FaceFor(U'A', FontFamily::Sans, false);
  const auto ids = [&face](std::u32string_view text, size_t first, size_t count) {
    std::vector<uint32_t> shaped;
    for (const ShapedGlyph& glyph : face.Shape(text, first, count)) shaped.push_back(glyph.Id);
    return shaped;
  };
  const uint32_t a = ids(U"A", 0, 1).at(0);
  const uint32_t v = ids(U"V", 0, 1).at(0);
  ASSERT_NE(a, v);
  const struct {
    std::u32string_view Text;
    size_t First, Count;
    std::vector<uint32_t> Ids;
  } cases[] = {{U"AV", 0, 1, {a}}, {U"AV", 1, 1, {v}}, {U"AV", 0, 2, {a, v}}, {U"VA", 0, 1, {v}}, {U"VAV", 1, 1, {a}}};
  for (int round = 0; round < 3; ++round) {
    for (const auto& run : cases) EXPECT_EQ(ids(run.Text, run.First, run.Count), run.Ids) << "round " << round;
    // Enough other runs that the face forgets the kept ones before the last round.
    if (round == 1) {
      for (char32_t c = U'\u4E00'; c < U'\u4E00' + 5000; ++c) face.Shape(std::u32string(1, c), 0, 1);
    }
  }
}

TEST(TextLayoutTest, ShrinkingAndEllipsisCureAnOverflowAsFarAsTheyCan) {
  const ShapedText text = Shape("Admiral of the Fleet");
  const Vector2 box(220, 40);
  EXPECT_TRUE(TextLayout(text, {}, box).Overflows());
  EXPECT_TRUE(TextLayout(text, {.SmallestFontSize = 30}, box).Overflows());
  EXPECT_FALSE(TextLayout(text, {.Ellipsis = true}, box).Overflows());
  EXPECT_FALSE(TextLayout(text, {.Wrap = false, .Ellipsis = true}, box).Overflows());

  const TextLayout shrunk(text, {.SmallestFontSize = 10, .Wrap = false}, box);
  EXPECT_FALSE(shrunk.Overflows());
  EXPECT_GT(shrunk.Size().x, 200) << "it shrinks no more than it must";
}

}  // namespace
}  // namespace velmora
