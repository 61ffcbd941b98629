#include "panels/helpers/ChatEscape.h"

#include <algorithm>
#include <regex>
#include <vector>

#include "base/Parse.h"
#include "engine/text/RichText.h"
#include "ui/helpers/StringHelper.h"

namespace velmora {
namespace {

// A kept link shows the position it leads to after whatever its writer put between its tags: the game's own link is
// a position in the game's green, and "Tap here to claim your reward" alone in that green was the game's look. A
// link that shows its position already, as a shared one does, stays as it is.
std::string ShowPositions(const std::string& escaped) {
  static const std::regex kLink(R"(<link=(\d{1,5}),(\d{1,5})>(.*?)</link>)");
  std::string shown;
  auto from = escaped.cbegin();
  for (std::sregex_iterator each(escaped.begin(), escaped.end(), kLink), end; each != end; ++each) {
    const std::smatch& link = *each;
    shown.append(from, link[0].first);
    const Vector2Int cell{Parse<int>(link[1].str()), Parse<int>(link[2].str())};
    const std::string position = RichText::Escape(StringHelper::FormatLongitudeLatitude(cell));
    const std::string words = link[3].str();
    const std::string text = words == position ? words : words.empty() ? position : words + " " + position;
    shown += "<link=" + link[1].str() + "," + link[2].str() + ">" + text + "</link>";
    from = link[0].second;
  }
  shown.append(from, escaped.cend());
  return shown;
}

}  // namespace

std::string EscapeChat(std::string_view text) {
  // A shared position is a link in one fixed colour.
  static const std::regex kOpening(R"(sprite=\d{1,4}|link=\d{1,5},\d{1,5}|color=#43910BFF)");
  // A closing tag stays only where it closes one that the line opened, and what the line leaves open is closed at its
  // end, so that a line never ends or carries on the colour or link of the row around it. A link inside a link is
  // no position of its own.
  std::vector<std::string_view> open;
  std::string escaped = RichText::Escape(text, [&open](std::string_view tag) {
    if (tag == "/link" || tag == "/color") {
      if (open.empty() || open.back() != tag.substr(1)) return false;
      open.pop_back();
      return true;
    }
    if (!std::regex_match(tag.begin(), tag.end(), kOpening)) return false;
    if (tag.starts_with("link=") && std::ranges::find(open, "link") != open.end()) return false;
    if (!tag.starts_with("sprite=")) open.push_back(tag.starts_with("link=") ? "link" : "color");
    return true;
  });
  for (auto name = open.rbegin(); name != open.rend(); ++name) escaped.append("</").append(*name).append(">");
  return ShowPositions(escaped);
}

}  // namespace velmora
