// Sample tables whose heroes' cards have ids other than the heroes' own.
#pragma once

#include <sstream>
#include <string>

namespace velmora::hero_card_ids {

// How far each card's id stands from its hero's.
constexpr int kOffset = 100;

// The table with the ids of that column moved by kOffset.
inline std::string Offset(const std::string& table, size_t column) {
  std::istringstream lines(table);
  std::string result;
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line[0] != '#') {
      size_t begin = 0;
      for (size_t i = 0; i < column; ++i) begin = line.find('\t', begin) + 1;
      const size_t end = line.find('\t', begin);
      line.replace(begin, end - begin, std::to_string(std::stoi(line.substr(begin, end - begin)) + kOffset));
    }
    result += line + "\n";
  }
  return result;
}

}  // namespace velmora::hero_card_ids
