#include "panels/helpers/ChatEscape.h"

#include <regex>
#include <vector>

#include "engine/text/RichText.h"

namespace velmora {

std::string EscapeChat(std::string_view text) {
  // A shared position is a link in one fixed colour.
  static const std::regex kOpening(R"(sprite=\d{1,4}|link=\d{1,5},\d{1,5}|color=#43910BFF)");
  // A closing tag stays only where it closes one that the line opened, and what the line leaves open is closed at its
  // end, so that a line never ends or carries on the colour or link of the row around it.
  std::vector<std::string_view> open;
  std::string escaped = RichText::Escape(text, [&open](std::string_view tag) {
    if (tag == "/link" || tag == "/color") {
      if (open.empty() || open.back() != tag.substr(1)) return false;
      open.pop_back();
      return true;
    }
    if (!std::regex_match(tag.begin(), tag.end(), kOpening)) return false;
    if (!tag.starts_with("sprite=")) open.push_back(tag.starts_with("link=") ? "link" : "color");
    return true;
  });
  for (auto name = open.rbegin(); name != open.rend(); ++name) escaped.append("</").append(*name).append(">");
  return escaped;
}

}  // namespace velmora
