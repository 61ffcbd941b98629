#include "panels/helpers/ChatEscape.h"

#include <regex>

#include "engine/text/RichText.h"

namespace velmora {

std::string EscapeChat(std::string_view text) {
  return RichText::Escape(text, [](std::string_view tag) {
    // A shared position is a link in one fixed colour.
    static const std::regex kAllowed(R"(<?(sprite=\d{1,4}|link=\d{1,5},\d{1,5}|/link|color=#43910BFF|/color)>?)");
    return std::regex_match(tag.begin(), tag.end(), kAllowed);
  });
}

}  // namespace velmora
