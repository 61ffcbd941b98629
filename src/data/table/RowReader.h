#pragma once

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

  void Read(int& value);
  void Read(float& value);
  void Read(bool& value);
  void Read(std::string& value);
  void Read(LocalizedString& value);

  template <class T>
  void ReadList(std::vector<T>& list, int count) {
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
      T entry{};
      Read(entry);
      list.push_back(std::move(entry));
    }
  }

  // A group joins the list only when all its fields have been read.
  template <class Group, class... Fields>
  void ReadGroups(std::vector<Group>& list, int count, Fields Group::*... fields) {
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
      Group group;
      (Read(group.*fields), ...);
      list.push_back(std::move(group));
    }
  }

  // Logs that the row was given up at the current cell.
  void ReportFailure(std::string_view tableName, int id, const FormatError& error) const;

 private:
  std::string_view NextCell();

  std::string_view m_Row;
  size_t m_Position = 0;  // One past the row's end once the last cell is taken.
  int m_Column = -1;
};

}  // namespace velmora
