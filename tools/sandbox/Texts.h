// The content's English texts, for the few names that the server gives in its own words, such as a port boss's.
#pragma once

#include <filesystem>
#include <string>

#include "data/LocalizedString.h"

namespace velmora::sandbox {

// Reads every "Key = text" line of the folder's files that name no other language.
void LoadTexts(const std::filesystem::path& folder);

// The key itself when no texts are loaded or none has that key.
std::string TextOf(const LocalizedString& text);

}  // namespace velmora::sandbox
