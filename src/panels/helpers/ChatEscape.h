#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Another player's chat line, ready for rich text: of its markup only the allowed emoji and position links survive.
std::string EscapeChat(std::string_view text);

}  // namespace velmora
