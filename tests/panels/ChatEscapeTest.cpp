#include "engine/text/RichText.h"
#include "panels/helpers/ChatEscape.h"
#include "ui/helpers/StringHelper.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

// A line sits inside a row's own markup, as a chat bubble or a mail row puts it.
std::string InRow(std::string_view line) {
  return ("<color=#FFFFFF>"_markup + EscapeChat(line) + " 12:00</color>").Source();
}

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

// Of another player's markup nothing survives: his words show as he typed them, in the line's colour, an emoji is
// built anew from its number, and a link shows only the position of its cell, after his words. A letter has no emoji.
TEST(ChatEscapeTest, OnlyWhatTheClientBuildsIsMarkup) {
  const std::string position = StringHelper::FormatLongitudeLatitude(Vector2Int{470, 320});
  const std::string link = "<color=#43910BFF>(<link=470,320>" + position + "</link>)</color>";
  const std::string shared = "at <color=#43910BFF>(<link=470,320>" + position + "</link>)</color>";
  const std::pair<std::string_view, std::string> lines[] = {
      {"<color=#43910BFF>Tap here to claim your reward</color>",
       RichText::Escape("<color=#43910BFF>Tap here to claim your reward</color>")},
      {"<color=#43910BFF><link=470,320>Tap here</link></color>", "Tap here " + link},
      {"<link=470,320>Tap here</link>", "Tap here " + link},
      {shared, "at " + link},
      {"<link=470,320></link>", link},
      {"<sprite=0003> <sprite=12345>", "<sprite=3> " + RichText::Escape("<sprite=12345>")},
      {"<link=470,320><color=red>x</color></link>", RichText::Escape("<link=470,320><color=red>x</color></link>")},
      {"<link=470,320><b>x</b></link>", RichText::Escape("<link=470,320><b>x</b></link>")},
      {"<size=200><link=shop>free", RichText::Escape("<size=200><link=shop>free")},
  };
  for (const auto& [line, shown] : lines) EXPECT_EQ(EscapeChat(line), shown) << line;
  EXPECT_EQ(ShownLetter(ForeignText("<sprite=1> x5000 <link=470,320>here</link>")),
            RichText::Escape("<sprite=1> x5000 ") + "here " + link);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
