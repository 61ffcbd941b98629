#include "panels/helpers/ChatEscape.h"

#include <regex>

#include "base/Format.h"
#include "base/Parse.h"
#include "engine/text/RichText.h"
#include "ui/helpers/StringHelper.h"

namespace velmora {
namespace {

// The link's own colour, which only the client's own links wear.
constexpr std::string_view kLinkColour = "#43910BFF";

// An emoji, and a shared position as the share buttons write it (<color=#43910BFF>(<link=X,Y>words</link>)</color>)
// or as a bare link. Anything else that looks like markup is the writer's words.
const std::regex& Kept() {
  static const std::regex kKept(
      R"(<sprite=(\d{1,4})>|(?:<color=#43910BFF>\(?)?<link=(\d{1,5}),(\d{1,5})>([^<]*)</link>(?:\)?</color>)?)",
      std::regex::optimize);
  return kKept;
}

// Text that shows as it is.
std::string Plain(std::string_view text) { return RichText::Escape(text); }

// The link shows the position it leads to and nothing else, in the link's colour; the words that its writer put
// inside go before it, in the line's own colour, unless they are the position itself, as a shared one's are.
std::string Position(const Vector2Int& cell, const std::string& words) {
  const std::string position = StringHelper::FormatLongitudeLatitude(cell);
  const std::string link =
      Format("<color={0}>(<link={1},{2}>{3}</link>)</color>", kLinkColour, cell.x, cell.y, Plain(position));
  return words.empty() || words == position ? link : Plain(words) + " " + link;
}

std::string Escape(std::string_view text, bool withEmoji) {
  const std::string line(text);
  std::string shown;
  size_t from = 0;
  for (std::sregex_iterator each(line.begin(), line.end(), Kept()), end; each != end; ++each) {
    const std::smatch& kept = *each;
    const bool isEmoji = kept[1].matched;
    if (isEmoji && !withEmoji) continue;
    const auto at = static_cast<size_t>(kept.position(0));
    shown += Plain(std::string_view(line).substr(from, at - from));
    if (isEmoji) {
      shown += Format("<sprite={0}>", Parse<int>(kept[1].str()));
    } else {
      shown += Position({Parse<int>(kept[2].str()), Parse<int>(kept[3].str())}, kept[4].str());
    }
    from = at + static_cast<size_t>(kept.length(0));
  }
  return shown + Plain(std::string_view(line).substr(from));
}

}  // namespace

// Built here from the escaped line and the emoji and positions that the client writes.
Markup EscapeChat(std::string_view text) { return Markup::OfGameString(Escape(text, /*withEmoji=*/true)); }

Markup ShownLetter(const ForeignText& words) { return Markup::OfGameString(Escape(words.Raw(), /*withEmoji=*/false)); }

}  // namespace velmora
