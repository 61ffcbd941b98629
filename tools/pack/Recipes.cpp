/*
 * Reads the line-based recipe files. ForEachLine picks the lines that count, Words splits each
 * one, and ReadRecipes makes a Recipe of it, filled up with the defaults in force at that point.
 */
#include "pack/Recipes.h"

#include "base/Containers.h"
#include "base/Parse.h"

namespace velmora::pack {
inline namespace VELMORA_UNITY_ID {

// Quotes may open in mid-word and are dropped: `Hall text="Play now"` gives `Hall` and `text=Play
// now`. A run of blanks ends one word only. The result has at least one element, so a caller may
// take the first.
std::vector<std::string> Words(std::string_view line) {
  std::vector<std::string> words(1);
  bool quoted = false;
  for (const char letter : line) {
    if (letter == '"') {
      quoted = !quoted;
    } else if (quoted || (letter != ' ' && letter != '\t')) {
      words.back() += letter;
    } else if (!words.back().empty()) {
      words.emplace_back();
    }
  }
  return words;
}

}  // namespace VELMORA_UNITY_ID

std::string Recipe::Get(const std::string& setting, const std::string& fallback) const {
  return ValueOr(Settings, setting, fallback);
}

float Recipe::Number(const std::string& setting, float fallback) const {
  return Settings.contains(setting) ? Parse<float>(Settings.at(setting)) : fallback;
}

std::vector<Recipe> ReadRecipes(const Source& source) {
  std::vector<Recipe> recipes;
  std::map<std::string, std::string> defaults;
  ForEachLine(source.Read(), [&](std::string_view line, int number) {
    const auto words = Words(line);
    Recipe recipe{.Name = words[0], .Origin = source.Line(number)};
    for (const std::string& word : std::span(words).subspan(1)) {
      const size_t equals = word.find('=');
      // Without "=", npos + 1 wraps to 0 and the whole word becomes the value: `loud` sets "voice"
      // to "loud".
      recipe.Settings[equals == word.npos ? "voice" : word.substr(0, equals)] = word.substr(equals + 1);
    }
    // A frame is a drawing too, so a line's own choice of either beats the default of both.
    if (const auto frame = recipe.Settings.extract("frame"))
      recipe.Settings["svg"] = "/art/theme/_frames/" + frame.mapped() + ".svg";
    if (recipe.Name == "*") {
      // Replaces the earlier defaults as a whole; it does not add to them.
      defaults = recipe.Settings;
    } else {
      // insert leaves keys that exist alone, so the line's own settings win.
      recipe.Settings.insert(defaults.begin(), defaults.end());
      recipes.push_back(std::move(recipe));
    }
  });
  return recipes;
}

void ForEachLine(std::string_view text, const std::function<void(std::string_view, int)>& visit) {
  int number = 0;
  for (const std::string_view raw : SplitViews(WithoutByteOrderMark(text), '\n')) {
    // Skipped lines count too, so the number matches the one an editor shows.
    ++number;
    const std::string_view line = Trim(raw);
    if (!line.empty() && line[0] != '#') visit(line, number);
  }
}

}  // namespace velmora::pack
