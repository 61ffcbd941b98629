#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/Build.h"

namespace velmora::pack {

// One line of a recipe file: a name, then `setting=value` words. A word without "=" is the setting "voice".
struct Recipe {
  std::string Get(const std::string& setting, const std::string& fallback = {}) const;
  // Throws FormatError when the value is no number.
  float Number(const std::string& setting, float fallback) const;

  std::string Name;
  std::string Origin;
  std::map<std::string, std::string> Settings;
};

// A line named "*" sets the defaults of the lines below it. Quotes keep blanks in a word.
std::vector<Recipe> ReadRecipes(const Source& source);

// Calls `visit` with each trimmed line that is neither empty nor a comment, and its number.
void ForEachLine(std::string_view text, const std::function<void(std::string_view line, int number)>& visit);

}  // namespace velmora::pack
