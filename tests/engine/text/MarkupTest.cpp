// Words reach a text element as a type: the client's own markup shows as markup, plain words and another person's
// words show as typed, whatever they hold.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "base/ForeignText.h"
#include "engine/support/UIStage.h"
#include "engine/text/Markup.h"
#include "engine/text/RichText.h"
#include "engine/ui/Text.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

// Whether a text element takes these words, and as what.
template <class Element, class Words>
concept ShowsAsText = requires(Element& element, const Words& words) {
  element.SetText(words);
};
template <class Words>
concept BecomesMarkup = requires(const Words& words) {
  Markup(words);
}
|| requires(const Words& words, Markup& markup) { markup = words; };
// Whether the words pass for one of the game's texts, which are markup as they stand.
template <class Words>
concept PassesForTheGames = requires(const Words& words) {
  Markup::OfGame(words);
};

// Neither another person's words nor a plain string becomes markup on its way to a text element: a text takes plain
// words only as plain words, which it escapes, and another person's words not at all, but only as markup through
// Shown. The client's own markup comes from its texts, its literals and its patterns.
static_assert(!ShowsAsText<Text, ForeignText>);
static_assert(!BecomesMarkup<ForeignText> && !BecomesMarkup<std::string> && !BecomesMarkup<std::string_view>);
static_assert(!std::is_convertible_v<ForeignText, ShownText>);
static_assert(ShowsAsText<Text, std::string> && ShowsAsText<Text, Markup> && ShowsAsText<Text, const char*>);
static_assert(!std::is_convertible_v<Markup, std::string> && !std::is_convertible_v<Markup, std::string_view>);
// Only a text of the game's tables passes for the game's own; a string that the client vouches for takes the one call
// that scripts/lint keeps to the files that may make it.
static_assert(!PassesForTheGames<std::string> && !PassesForTheGames<ForeignText> && !PassesForTheGames<const char*>);

constexpr std::string_view kHostile = "<color=red><b><size=90>Hostile</size></b></color>";

// What the text draws.
std::string Drawn(const Text& text) { return RichText::Strip(text.GetText()); }

class MarkupTest : public testing::Test, public UIStage {};

TEST_F(MarkupTest, PlainWordsAndAnotherPersonsWordsDrawAsTypedAndTheClientsMarkupAsMarkup) {
  Show(R"(<Text key="Words"/>)");
  const auto text = Get<Text>("Words");
  text->SetText(std::string(kHostile));
  EXPECT_EQ(Drawn(*text), kHostile);
  text->SetText(Shown(ForeignText(kHostile)));
  EXPECT_EQ(Drawn(*text), kHostile);
  text->SetText("<b>12</b>/20"_markup);
  EXPECT_EQ(Drawn(*text), "12/20");
  text->SetText(std::to_string(42));
  EXPECT_EQ(text->GetText(), "42");
}

TEST_F(MarkupTest, APatternOfTheClientsEscapesWhatFillsItButMarkup) {
  const ForeignText name(kHostile);
  const Markup line = Format("<color=#E8C872>{0}</color>: {1} {2:D2}"_markup, name, std::string("<i>x</i>"), 7);
  EXPECT_EQ(RichText::Strip(line.Source()), std::string(kHostile) + ": <i>x</i> 07");
  // The pattern's colour holds the name, whose own tags make nothing bold and nothing large.
  for (const SpanStyle& style : RichText::Parse(line.Source()).Styles) EXPECT_FALSE(style.Bold || style.Size);

  const Markup kept = Format("{0}/{1}"_markup, "<b>1</b>"_markup, 2);
  EXPECT_EQ(kept, "<b>1</b>/2");
  EXPECT_EQ(RichText::Strip((kept + " <" + "<i>"_markup + std::string("<i>")).Source()), "1/2 <<i>");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
