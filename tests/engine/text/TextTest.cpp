#include <gmock/gmock.h>

#include "base/Strings.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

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
  // A tag closed that was never opened leaves the next one open as it should be.
  const StyledText stray = RichText::Parse("</b><b>x</b>y");
  EXPECT_TRUE(stray.Styles[stray.StyleOfCharacter[0]].Bold);
  EXPECT_FALSE(stray.Styles[stray.StyleOfCharacter[1]].Bold);
}

TEST(RichTextTest, AnEscapedTextShowsLiterallyButForTheTagsThatAreKept) {
  for (const char* hostile : {"<size=400>BIG", "<<b>b>", "<lt>", "</color><link=1,2>here"}) {
    EXPECT_EQ(RichText::Strip("<b>" + RichText::Escape(hostile) + "</b>"), hostile);
  }
  const auto isEmoji = [](std::string_view tag) { return tag.starts_with("sprite="); };
  EXPECT_EQ(RichText::Strip(RichText::Escape("<b><sprite=3>", isEmoji)), "<b>\uFFFC");
}

// Each length of UTF-8 at its edges, and what is not UTF-8: a byte that no character starts with, a character
// written longer than it needs, one cut short, a surrogate and what lies past the last code point.
TEST(UnicodeTest, CharactersGoToUtf8AndBackAndWhatIsMalformedIsReplaced) {
  const std::pair<std::u32string_view, std::string_view> characters[] = {
      {U"\u007F", "\x7F"},
      {U"\u0080", "\xC2\x80"},
      {U"\u07FF", "\xDF\xBF"},
      {U"\u0800", "\xE0\xA0\x80"},
      {U"\uFFFF", "\xEF\xBF\xBF"},
      {U"\U00010000", "\xF0\x90\x80\x80"},
      {U"\U0010FFFF", "\xF4\x8F\xBF\xBF"},
  };
  for (const auto& [character, bytes] : characters) {
    EXPECT_EQ(Unicode::Encode(character), bytes) << static_cast<uint32_t>(character[0]);
    EXPECT_EQ(Unicode::Decode(bytes), character) << static_cast<uint32_t>(character[0]);
  }
  const std::pair<std::string_view, std::u32string_view> malformed[] = {
      {"\x80"
       "a",
       U"\uFFFDa"},
      {"\xC1\xBF", U"\uFFFD"},
      {"\xE0\x9F\xBF", U"\uFFFD"},
      {"\xF0\x8F\xBF\xBF", U"\uFFFD"},
      {"\xE2\x82"
       "a",
       U"\uFFFDa"},
      {"\xE2\x82", U"\uFFFD"},
      {"\xED\xA0\x80", U"\uFFFD"},
      {"\xF4\x90\x80\x80", U"\uFFFD"},
      {"\xF8\x88", U"\uFFFD\uFFFD"},
  };
  for (const auto& [bytes, characters] : malformed) {
    EXPECT_EQ(ToUtf8(Unicode::Decode(bytes)), ToUtf8(characters)) << testing::PrintToString(std::string(bytes));
  }
}

// A line may break beside an ideograph, from the first of them on, and between a mark and the letter it sits on never.
TEST(UnicodeTest, LinesBreakBesideIdeographsAndNeverBeforeAMark) {
  const std::tuple<std::u32string_view, size_t, Unicode::LineBreak> cases[] = {
      {U"a\u2E80", 1, Unicode::LineBreak::Allowed}, {U"\u2E80a", 1, Unicode::LineBreak::Allowed},
      {U"a\u2E7Fb", 1, Unicode::LineBreak::Never},  {U"a\u0300", 1, Unicode::LineBreak::Never},
      {U"-\u0300", 1, Unicode::LineBreak::Never},
  };
  for (const auto& [text, at, rule] : cases) EXPECT_EQ(Unicode::BreakBefore(text, at), rule) << ToUtf8(text);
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

// The caret before the blank where a line breaks stands at the end of that line, after its last letter, and the one
// after the blank at the start of the next.
TEST(TextLayoutTest, TheCaretAtTheEndOfAWrappedLineStandsOnThatLine) {
  const ShapedText shaped = Shape("all hands on deck");
  const TextLayout layout(shaped, {}, {TextLayout::Measure(Shape("all hands o"), {}).x, 1000});
  ASSERT_EQ(layout.Lines().size(), 2u);
  const auto& [first, second] = std::tie(layout.Lines()[0], layout.Lines()[1]);
  EXPECT_EQ(first.EndCharacter, 9u);
  const Rect atEnd = layout.CaretAt(9), next = layout.CaretAt(10);
  EXPECT_EQ((std::array{atEnd.x, atEnd.y}), (std::array{first.Width, first.Top}));
  EXPECT_EQ((std::array{next.x, next.y}), (std::array{second.Left, second.Top}));
}

// Glyphs are drawn into a page shelf by shelf: side by side under one top edge while they fit across, and never
// over one another or past the page's edges.
TEST(GlyphAtlasTest, GlyphsFillEachShelfSideBySideAndStayInsideTheirPage) {
  GlyphAtlas atlas;
  FontFace face("NotoSans-Regular.ttf", 0, false);
  const std::u32string letters = U"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::vector<GlyphAtlas::Entry> entries;
  for (const ShapedGlyph& glyph : face.Shape(letters, 0, letters.size())) {
    entries.push_back(atlas.Get(face, glyph.Id, 120, 0));
  }
  ASSERT_EQ(entries.size(), letters.size());
  EXPECT_EQ(entries[1].Uv.Max().y, entries[0].Uv.Max().y);
  EXPECT_GT(entries[1].Uv.x, entries[0].Uv.Max().x);
  for (size_t i = 0; i < entries.size(); ++i) {
    const Rect& uv = entries[i].Uv;
    EXPECT_TRUE(uv.x >= 0 && uv.y >= 0 && uv.Max().x <= 1 && uv.Max().y <= 1) << ToUtf8(letters.substr(i, 1));
    for (size_t j = 0; j < i; ++j) {
      const Rect& other = entries[j].Uv;
      const bool apart = entries[j].Page != entries[i].Page || uv.x >= other.Max().x || other.x >= uv.Max().x ||
                         uv.y >= other.Max().y || other.y >= uv.Max().y;
      EXPECT_TRUE(apart) << ToUtf8(letters.substr(i, 1)) << " over " << ToUtf8(letters.substr(j, 1));
    }
  }
}

TEST(TextLayoutTest, EveryShippedScriptHasGlyphs) {
  for (const auto& item : Shape("Ship Корабль 船 배 ⛵😀 ★→ ספינה سفينة").Items) {
    EXPECT_NE(item.Shape.Id, 0u) << "character " << item.Shape.Character;
  }
}

// The characters of a text as its glyphs stand on its first line, from left to right.
std::u32string DrawnOrder(const ShapedText& shaped) {
  const TextLayout layout(shaped, {.Wrap = false}, {TextLayout::kUnbounded, 100});
  std::vector<TextLayout::Glyph> glyphs = layout.Glyphs();
  std::ranges::stable_sort(glyphs, {}, &TextLayout::Glyph::X);
  std::u32string drawn;
  for (const auto& glyph : glyphs) {
    const char32_t character = shaped.Source.Characters[glyph.Item.Shape.Character];
    if (drawn.empty() || glyph.Advance > 0) drawn += character;
  }
  return drawn;
}

// Hebrew and Arabic read from right to left, inside a line of the game's that reads from left to right, with a figure
// in them from left to right again; what reads from left to right alone stands as it did.
TEST(TextLayoutTest, RightToLeftWordsStandAsTheyRead) {
  const std::pair<const char*, const char32_t*> cases[] = {
      {"\u05E9\u05DC\u05D5\u05DD", U"\u05DD\u05D5\u05DC\u05E9"},
      {"Marlow: \u05E9\u05DC\u05D5\u05DD 42!", U"Marlow: 42 \u05DD\u05D5\u05DC\u05E9!"},
      {"\u0646\u0648\u0631", U"\u0631\u0648\u0646"},
      {"all hands (on) deck", U"all hands (on) deck"},
      // A family is one picture: its people and joiners give one glyph.
      {"Ahoy \U0001F468\u200D\U0001F469\u200D\U0001F467!", U"Ahoy \U0001F468!"},
  };
  for (const auto& [text, drawn] : cases) EXPECT_EQ(ToUtf8(DrawnOrder(Shape(text))), ToUtf8(drawn)) << text;

  // Turned round, the letters still stand edge to edge.
  const ShapedText hebrew = Shape("\u05E9\u05DC\u05D5\u05DD");
  std::vector<TextLayout::Glyph> glyphs = TextLayout(hebrew, {.Wrap = false}, {TextLayout::kUnbounded, 100}).Glyphs();
  std::ranges::stable_sort(glyphs, {}, &TextLayout::Glyph::X);
  for (size_t i = 1; i < glyphs.size(); ++i) EXPECT_FLOAT_EQ(glyphs[i].X, glyphs[i - 1].X + glyphs[i - 1].Advance) << i;
}

// Arabic letters join their neighbours: inside a word each takes another form than it has alone, and the first
// letter, in the form that opens a word, stands rightmost, so that the strokes meet.
TEST(TextLayoutTest, ArabicLettersJoin) {
  const std::u32string word = U"\u0633\u0644\u0645";  // sīn, lām, mīm: first, middle and last forms
  FontFace& face = FontLibrary::Instance().FaceFor(word[0], FontFamily::Sans, false);
  std::vector<uint32_t> alone;
  for (const char32_t letter : word) alone.push_back(face.Shape(std::u32string(1, letter), 0, 1).at(0).Id);
  const ShapedText shaped = Shape(ToUtf8(word));
  const TextLayout layout(shaped, {.Wrap = false}, {TextLayout::kUnbounded, 100});
  std::vector<TextLayout::Glyph> glyphs = layout.Glyphs();
  ASSERT_EQ(glyphs.size(), word.size());
  std::ranges::stable_sort(glyphs, {}, &TextLayout::Glyph::X);
  std::vector<uint32_t> drawn;
  for (const auto& glyph : glyphs) {
    drawn.push_back(glyph.Item.Shape.Character);
    EXPECT_NE(glyph.Item.Shape.Id, alone.at(glyph.Item.Shape.Character)) << glyph.Item.Shape.Character;
  }
  EXPECT_THAT(drawn, ElementsAre(2, 1, 0));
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

// Words kept from one text and shaped in another must give what a face that keeps nothing gives for the whole run:
// the same glyphs, advances (kerning inside a word, none across a blank), offsets and characters, in every face, and
// in scripts that are shaped whole.
TEST(TextLayoutTest, WordsKeptFromOtherTextsShapeAsTheWholeRun) {
  const std::u32string_view texts[] = {
      U"AVAST To Tyre",
      U"Swordsman attack +100",
      U"Swordsman\u00A0health\u00A0+150",  // blanks that do not break
      U"To AVAST, Tyre. AVAST!",           // kept words between new ones
      U"+0.00% +100",                      // no letters: another script than the same figures in a word's text
      U"Fallen saved as wounded +0.00%",
      U"a b",
      U"a \u0301b  Vo",  // a mark on a blank, after a kept word; two blanks
      U"a b a \u0301c",
      U"Корабль Тор ΑΥΤΟ Tor",
      U"שלום עולם Tor",  // read right to left: shaped whole
      U"船 船 Tor",
      // A run that ends inside a word of its text, as where a style changes in the middle of one: "AVA" of "AVAST"
      // is not the word kept whole before, and "BRI" of "BRIST" not the one that comes after.
      U"Tyre AVAST",
      U"To AVA",
      U"To BRI",
      U"Tyre BRIST",
  };
  const struct {
    const char* File;
    unsigned Index;
  } faces[] = {{"NotoSans-Regular.ttf", 0},      {"NotoSans-Bold.ttf", 0},       {"NotoSerif-Regular.ttf", 0},
               {"NotoSerif-Bold.ttf", 0},        {"NotoSansCJK-Regular.ttc", 2}, {"NotoSansHebrew-Regular.ttf", 0},
               {"NotoSansArabic-Regular.ttf", 0}};
  const auto same = [](const ShapedGlyph& left, const ShapedGlyph& right) {
    return left.Id == right.Id && left.Character == right.Character && left.Advance == right.Advance &&
           left.OffsetX == right.OffsetX && left.OffsetY == right.OffsetY;
  };
  for (const auto& [file, index] : faces) {
    FontFace keeping(file, index, false);
    for (const std::u32string_view text : texts) {
      const std::u32string inside = U"Ahoy " + std::u32string(text) + U" ahoy";
      // As the start of a text whose last word goes on, alone, and at an offset inside a longer one.
      const std::u32string goesOn = std::u32string(text) + U"ST";
      for (const auto& [whole, first] :
           {std::pair{goesOn, size_t{0}}, std::pair{std::u32string(text), size_t{0}}, std::pair{inside, size_t{5}}}) {
        const auto kept = keeping.Shape(whole, first, text.size());
        const auto asOne = FontFace(file, index, false).Shape(whole, first, text.size());
        ASSERT_EQ(kept.size(), asOne.size()) << file << " " << ToUtf8(text);
        for (size_t i = 0; i < kept.size(); ++i) {
          EXPECT_TRUE(same(kept[i], asOne[i])) << file << " " << ToUtf8(text) << " " << i;
        }
      }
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

  // The dots end a line that keeps as many letters as leave room for them.
  const TextLayout cut(text, {.Wrap = false, .Ellipsis = true}, box);
  ASSERT_EQ(cut.Lines().size(), 1u);
  const TextLayout::Line& line = cut.Lines()[0];
  ASSERT_GT(line.EndGlyph - line.FirstGlyph, 3u);
  const float dots = 3 * cut.Glyphs()[line.EndGlyph - 1].Advance;
  const float letters = cut.Glyphs()[line.EndGlyph - 3].X - line.Left;
  EXPECT_LE(letters + dots, box.x);
  EXPECT_GT(letters + dots, box.x - cut.FontSize()) << "no more than a letter's room is left over";
  const uint32_t dot = cut.Glyphs()[line.EndGlyph - 1].Item.Shape.Id;
  EXPECT_NE(cut.Glyphs()[line.EndGlyph - 4].Item.Shape.Id, dot) << "three dots, not four";

  // Letters that end just where the dots must begin stay, and a box too narrow for any letter shows the dots alone.
  const TextLayout whole(text, {.Wrap = false}, {TextLayout::kUnbounded, 40});
  const float admiral = whole.Glyphs().at(6).X + whole.Glyphs().at(6).Advance;
  const TextLayout exact(text, {.Wrap = false, .Ellipsis = true}, {admiral + dots, 40});
  EXPECT_EQ(exact.Lines().at(0).EndGlyph, 7u + 3);
  const TextLayout narrow(text, {.Wrap = false, .Ellipsis = true}, {dots + 1, 40});
  EXPECT_EQ(narrow.Lines().at(0).EndGlyph, 3u);
  EXPECT_EQ(TextLayout(text, {.Ellipsis = true}, {220, 10}).Lines().size(), 1u) << "a box lower than a line keeps one";

  // A span of its own size shrinks with the rest.
  const TextLayout spans(Shape("<size=64>A</size>dmiral of the Fleet"), {.SmallestFontSize = 10, .Wrap = false}, box);
  EXPECT_LT(spans.FontSize(), 32);
  EXPECT_FLOAT_EQ(spans.Glyphs().at(0).FontSize, 2 * spans.Glyphs().at(1).FontSize);
}

// Lines stand in their box as the alignment says, measured from its top-left corner.
TEST(TextLayoutTest, LinesStandWhereTheirAlignmentPutsThem) {
  const ShapedText text = Shape("Ahoy\nAdmiral");
  const Vector2 box(400, 300);
  const struct {
    Vector2 Alignment;
    float LeftOfLast;  // 0 at the left edge, 1 at the right
    float Below;       // how much of the room below the text is left below it
  } cases[] = {{{0, 1}, 0, 1}, {{0.5f, 0.5f}, 0.5f, 0.5f}, {{1, 0}, 1, 0}};
  for (const auto& [alignment, left, below] : cases) {
    const TextLayout layout(text, {.Alignment = alignment}, box);
    ASSERT_EQ(layout.Lines().size(), 2u);
    const TextLayout::Line& last = layout.Lines()[1];
    const float room = box.y - layout.Size().y;
    EXPECT_NEAR(layout.Lines()[0].Top, room * (1 - below), 0.5) << alignment.x;
    EXPECT_NEAR(box.y - (last.Top + last.Height), room * below, 0.5) << alignment.x;
    EXPECT_NEAR(last.Left, (box.x - last.Width) * left, 0.5) << alignment.x;
    // The caret before the second line's first letter stands at its start, as tall as the line.
    const Rect caret = layout.CaretAt(5);
    EXPECT_EQ(caret, Rect(last.Left, last.Top, 0, last.Height)) << alignment.x;
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
