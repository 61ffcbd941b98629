#pragma once

#include <string_view>
#include <vector>

namespace velmora {

// The runs of text between separators, for the engine's small text formats. None of them is empty.
inline std::vector<std::string_view> Words(std::string_view text, std::string_view separators = " \t\r\n") {
  std::vector<std::string_view> words;
  for (size_t start = text.find_first_not_of(separators); start != std::string_view::npos;) {
    const size_t end = text.find_first_of(separators, start);
    words.push_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return words;
}

}  // namespace velmora
