// Sample tables whose heroes' cards have ids other than the heroes' own.
#pragma once

#include <sstream>
#include <string>

#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRMainhero.h"
#include "panels/support/ScreenFixture.h"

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

// A screen over the sample tables, but for the cards: the sample gives each hero the card of the hero's own id, and
// here every card's id is another, so that a hero's id read where his card's is meant, or the other way round, shows.
class Fixture : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    GiveCardsIdsOfTheirOwn();
  }

  void GiveCardsIdsOfTheirOwn() {
    SetTable<DRMainhero>(Offset(SampleTable("mainhero.txt"), 1));
    SetTable<DRAvatarcards>(Offset(SampleTable("avatarcards.txt"), 0));
  }
};

}  // namespace velmora::hero_card_ids
