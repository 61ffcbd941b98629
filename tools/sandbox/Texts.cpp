/*
 * Holds the key-to-text map that LoadTexts fills from a folder and TextOf reads, falling back to
 * the key.
 */
#include "sandbox/Texts.h"

#include <fstream>
#include <map>

#include "base/Strings.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

std::map<std::string, std::string, std::less<>>& Texts() {
  static std::map<std::string, std::string, std::less<>> texts;
  return texts;
}

}  // namespace VELMORA_UNITY_ID

void LoadTexts(const std::filesystem::path& folder) {
  // A missing folder is no error: the map stays as it was.
  if (!std::filesystem::is_directory(folder)) return;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    // "hud.Korean.txt" holds another language.
    if (entry.path().extension() != ".txt" || !entry.path().stem().extension().empty()) continue;
    std::ifstream file(entry.path());
    for (std::string line; std::getline(file, line);) {
      const size_t equals = line.find('=');
      if (line.starts_with('#') || equals == 0 || equals == std::string::npos) continue;
      // The first "=" divides, so "a = b=c" gives key "a" and text "b=c". emplace keeps the
      // earlier text when a key comes again, and the order of the files is unspecified.
      Texts().emplace(Trim(std::string_view(line).substr(0, equals)), Trim(std::string_view(line).substr(equals + 1)));
    }
  }
}

std::string TextOf(const LocalizedString& text) {
  const auto found = Texts().find(text.key);
  return found != Texts().end() ? found->second : text.key;
}

}  // namespace velmora::sandbox
