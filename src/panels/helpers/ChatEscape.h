#pragma once

#include <string>
#include <string_view>

#include "base/ForeignText.h"

namespace velmora {

// Another player's chat line, ready for rich text: of its markup only the allowed emoji and position links survive.
std::string EscapeChat(std::string_view text);
// The same for a line as the chat model keeps it: with `Shown` (engine/text/Shown.h), the way another player's words
// reach a `Text`.
inline std::string ShownLine(const ForeignText& line) { return EscapeChat(line.Raw()); }

}  // namespace velmora
