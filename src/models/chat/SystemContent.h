#pragma once

#include <optional>
#include <string>

namespace velmora {

// Puts one of an alliance's notices, a JSON record of text keys and names, into words. Empty when that fails; nothing,
// with a warning, when its key is none of the game's notices, since any member can write such a record.
std::optional<std::string> ParseSystemContent(const std::string& text);

// Whether the member list, as it stands, agrees with what a notice says of the member it names: that he holds the rank
// it gives him now (the post of a rank notice, the rank of a challenge's), under a name as long as the game gives.
// Logs why not. Only such a notice is the game's; any member can post the record of one.
bool ListAgreesWith(const std::string& text);

}  // namespace velmora
