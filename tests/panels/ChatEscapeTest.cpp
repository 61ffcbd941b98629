#include "engine/text/RichText.h"
#include "panels/helpers/ChatEscape.h"

namespace velmora {
namespace {

// A line sits inside a row's own markup, as a chat bubble or a mail row puts it.
std::string InRow(std::string_view line) { return "<color=#FFFFFF>" + EscapeChat(line) + " 12:00</color>"; }

// The time after the line keeps the row's colour and no link, whatever the line opens or closes.
TEST(ChatEscapeTest, ALineNeitherEndsNorCarriesOnTheRowsMarkup) {
  for (const auto* line : {"</color>", "x</color></color>", "<color=#43910BFF>(", "<link=1,2>here", "</link>",
                           "<color=#43910BFF><link=1,2>a</color></link>"}) {
    const StyledText row = RichText::Parse(InRow(line));
    ASSERT_GE(row.Characters.size(), 5u) << line;
    const SpanStyle& time = row.Styles[row.StyleOfCharacter.back()];
    EXPECT_EQ(time.Tint, RichText::ParseColor("#FFFFFF")) << line;
    EXPECT_EQ(time.Link, -1) << line;
  }
}

}  // namespace
}  // namespace velmora
