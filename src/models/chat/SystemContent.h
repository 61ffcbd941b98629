#pragma once

#include <optional>
#include <string>

namespace velmora {

// Puts one of an alliance's notices, a JSON record of text keys and names, into words. Empty when that fails; nothing,
// with a warning, when its key is none of the game's notices, since any member can write such a record.
std::optional<std::string> ParseSystemContent(const std::string& text);

}  // namespace velmora
