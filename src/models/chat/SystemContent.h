#pragma once

#include <string>

namespace velmora {

// Puts one of an alliance's notices, a JSON record of text keys and names, into words. Empty when that fails.
std::string ParseSystemContent(const std::string& text);

}  // namespace velmora
