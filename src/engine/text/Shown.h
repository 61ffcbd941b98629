#pragma once

#include <string>

#include "base/ForeignText.h"

namespace velmora {

// Another person's words as rich text that shows them as typed: the one way they reach a `Text`. A chat line that may
// keep its emoji and position links goes through EscapeChat (panels/helpers/ChatEscape.h), which takes them too.
std::string Shown(const ForeignText& words);

}  // namespace velmora
