#include "data/table/RowReader.h"

#include "data/LogManager.h"
#include "data/TableMgr.h"

namespace velmora {
namespace {

// Any number of this many digits fits an int.
constexpr size_t kSafeDigits = 9;

}  // namespace

std::string_view RowReader::NextCell() {
  ++m_Column;
  if (m_Position > m_Row.size()) throw FormatError("The row ends before this column.");
  const size_t start = m_Position;
  size_t end = start;
  if constexpr (kWordAtATime) {
    // A byte that is a tab becomes zero after the xor, and subtracting 1 from every byte then sets the top bit of the
    // first zero byte. A later byte may be marked falsely, never an earlier one.
    for (; end + 8 <= m_Row.size(); end += 8) {
      const uint64_t word = LoadWord(m_Row.data() + end) ^ (kEachByte * '\t');
      const uint64_t tabs = (word - kEachByte) & ~word & (kEachByte * 0x80);
      if (tabs != 0) {
        end += std::countr_zero(tabs) / 8;
        m_Position = end + 1;
        return m_Row.substr(start, end - start);
      }
    }
  }
  while (end < m_Row.size() && m_Row[end] != '\t') ++end;
  m_Position = end + 1;
  return m_Row.substr(start, end - start);
}

void RowReader::ReadNumberSlowly(int& value) {
  const size_t limit = std::min(m_Position + kSafeDigits, m_Row.size());
  size_t end = m_Position;
  int number = 0;
  for (; end < limit && m_Row[end] >= '0' && m_Row[end] <= '9'; ++end) number = number * 10 + (m_Row[end] - '0');

  if (end == m_Row.size() || (end < m_Row.size() && m_Row[end] == '\t')) {
    ++m_Column;
    m_Position = end + 1;
    value = number;
  } else {
    value = TableMgr::ToInt32(NextCell());
  }
}

void RowReader::Read(float& value) { value = TableMgr::ToSingle(NextCell()); }
void RowReader::Read(bool& value) { value = TableMgr::ToBoolean(NextCell()); }
// Assigning a view to an empty string gives it at least twice the room of its inner buffer; a string built from the
// view takes only what the cell needs, and moving it in keeps that.
void RowReader::Read(std::string& value) { value = std::string(NextCell()); }
void RowReader::Read(LocalizedString& value) { value.key = std::string(NextCell()); }

void RowReader::ReportFailure(std::string_view tableName, int id, const FormatError& error) const {
  TableMgr::Log().ErrorFormat("表格 {3} ID:{0} 列：{1} 错误。请运行代码生成工具。 {2}", id, m_Column, error.what(),
                              tableName);
}

}  // namespace velmora
