#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace velmora {

// Puts one of an alliance's notices, a JSON record of text keys and names, into words. Empty when that fails; nothing,
// with a warning, when its key is none of the game's notices, since any member can write such a record.
std::optional<std::string> ParseSystemContent(const std::string& text);

// The rank a member held before his latest change of rank, as far as the client saw it; empty when it did not.
using FormerRanks = std::function<std::optional<int>(int64_t uid)>;

// Whether the member list, as it stands, agrees with what a notice says of the member it names: that his name is one
// member's, and looks like no other's; that he holds the rank it gives him now (the post of a rank notice, the rank of
// a challenge's), and held the rank a rank notice says he left; that the alliance's record holds the challenge a
// challenge notice names; and that his name is as long as the game gives. Logs why not. Only such a notice is the
// game's; any member can post the record of one.
bool ListAgreesWith(const std::string& text, const FormerRanks& formerRankOf);

}  // namespace velmora
