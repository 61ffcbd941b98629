#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "base/Exception.h"
#include "data/LocalizedString.h"

namespace velmora {

// Walks the cells of one row for the generated parsers. A bad or missing cell throws FormatError and leaves its member
// as it was.
class RowReader {
 public:
  explicit RowReader(std::string_view row) : m_Row(row) {}

  // Most cells of most tables are a few digits or nothing. Those are converted while looking for their end: where the
  // row goes on for a word, all at once and inline in the parser, else out of line a digit at a time.
  void Read(int& value) {
    if constexpr (kWordAtATime) {
      if (m_Position + 8 <= m_Row.size()) {
        const uint64_t word = LoadWord(m_Row.data() + m_Position);
        const int digits = LeadingDigits(word);
        if (digits < 8 && m_Row[m_Position + digits] == '\t') {
          ++m_Column;
          m_Position += digits + 1;
          value = digits == 0 ? 0 : DigitsValue(word, digits);
          return;
        }
      }
    }
    ReadNumberSlowly(value);
  }
  void Read(float& value);
  void Read(bool& value);
  void Read(std::string& value);
  void Read(LocalizedString& value);

  // An entry joins the list only when it has been read. Each is read in its place and a bad one is taken out again,
  // which spares building it aside and moving it in.
  template <class T>
  void ReadList(std::vector<T>& list, int count) {
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
      try {
        Read(list.emplace_back());
      } catch (const FormatError&) {
        list.pop_back();
        throw;
      }
    }
  }

  // A group joins the list only when all its fields have been read.
  template <class Group, class... Fields>
  void ReadGroups(std::vector<Group>& list, int count, Fields Group::*... fields) {
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
      Group& group = list.emplace_back();
      try {
        (Read(group.*fields), ...);
      } catch (const FormatError&) {
        list.pop_back();
        throw;
      }
    }
  }

  // Logs that the row was given up at the current cell.
  void ReportFailure(std::string_view tableName, int id, const FormatError& error) const;

 private:
  // Cells are looked at eight bytes at a time, as one word whose lowest byte comes first in the row.
  static constexpr bool kWordAtATime = std::endian::native == std::endian::little;
  static constexpr uint64_t kEachByte = 0x0101010101010101;

  static uint64_t LoadWord(const char* text) {
    uint64_t word;
    std::memcpy(&word, text, sizeof word);
    return word;
  }

  // The number of digits that the word starts with, 8 when all are. A byte is a digit when its high half is 3 and
  // stays 3 once 6 is added to it. Adding 6 to a byte above 0xF9 carries into the byte after it, but such a byte is no
  // digit, so the count has stopped there already.
  static int LeadingDigits(uint64_t word) {
    constexpr uint64_t kHighHalves = kEachByte * 0xF0;
    constexpr uint64_t kThrees = kEachByte * 0x30;
    const uint64_t others = ((word & kHighHalves) ^ kThrees) | (((word + kEachByte * 6) & kHighHalves) ^ kThrees);
    return std::countr_zero(others) / 8;
  }

  // The value of the first `count` bytes of the word, 1 to 7 digits. Shifting them to the top leaves zeros in front,
  // and then neighbouring digits are joined in pairs, the pairs in fours and the fours into the whole.
  static int DigitsValue(uint64_t word, int count) {
    uint64_t value = word << (8 * (8 - count));
    value = ((value & 0x0F0F0F0F0F0F0F0F) * 2561) >> 8;
    value = ((value & 0x00FF00FF00FF00FF) * 6553601) >> 16;
    return static_cast<int>(((value & 0x0000FFFF0000FFFF) * 42949672960001) >> 32);
  }

  void ReadNumberSlowly(int& value);
  std::string_view NextCell();

  std::string_view m_Row;
  size_t m_Position = 0;  // One past the row's end once the last cell is taken.
  int m_Column = -1;
};

}  // namespace velmora
