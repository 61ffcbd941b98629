#pragma once

#include <string>
#include <string_view>

#include "base/ForeignText.h"
#include "engine/text/Markup.h"

namespace velmora {

// Another player's chat line, ready for rich text. None of his markup survives: what the client draws of it is his
// words, escaped, and the emoji and shared positions that the client builds anew from their numbers, so that a line
// shows nothing in the game's look that its writer chose the words of.
Markup EscapeChat(std::string_view text);
// The same for a line as the chat model keeps it: with `Shown` (engine/text/Markup.h), the way another player's words
// become markup.
inline Markup ShownLine(const ForeignText& line) { return EscapeChat(line.Raw()); }

// A letter's words: the shared positions as in a chat line, but no emoji, which no letter is written with; a picture
// in a letter would only stand in for the game's own.
Markup ShownLetter(const ForeignText& words);

}  // namespace velmora
