/*
 * Reads source text into rows and writes them out as packed text. In Append a header line sets
 * where the cells of the rows below it go, ReadRow fills and checks one row, and AddRow stores it
 * under its id. Rows add up over several calls, so an id must be unique across all the texts
 * appended. A FormatError costs only its own line, or for a header the rows under it, and is
 * reported in `problems`.
 */
#include "data/source/SourceTable.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "data/LootResult.h"
#include "data/TableMgr.h"

namespace velmora {
namespace {

constexpr char kEntrySeparator = '|';
constexpr char kFieldSeparator = ',';

using Cells = std::vector<std::string>;

// What the cells of the rows below a header line mean.
struct Header {
  // Entry i tells which cells the i-th text of a row fills.
  std::vector<RowLayout::Range> Columns;
  // One text for each cell of the layout; every row starts as a copy.
  Cells Defaults;
};

// An empty text leaves the cell at its default.
void Store(std::string_view text, std::string& cell) {
  if (!text.empty()) cell = text;
}

// Fields left out at the end keep their defaults. With a single field the entry is not split, so a
// comma stays part of the value.
void FillEntry(std::string_view entry, size_t first, size_t fieldCount, Cells& cells) {
  if (fieldCount == 1) return Store(Trim(entry), cells[first]);
  const auto fields = SplitViews(entry, kFieldSeparator);
  if (fields.size() > fieldCount) throw FormatError(Format("'{0}' has more than {1} fields.", entry, fieldCount));
  for (size_t i = 0; i < fields.size(); ++i) Store(Trim(fields[i]), cells[first + i]);
}

// For a list at cell 4 with 3 entries of 2 fields, "7,1|8" puts 7 in cell 4, 1 in cell 5 and 8 in
// cell 6; cells 7 to 9 keep their defaults.
void Fill(std::string_view text, RowLayout::Range range, Cells& cells) {
  if (range.Entries == 0) return Store(text, cells[range.First]);
  const auto entries = SplitViews(text, kEntrySeparator);
  if (entries.size() > range.Entries)
    throw FormatError(Format("'{0}' has more than {1} entries.", text, range.Entries));
  for (size_t i = 0; i < entries.size(); ++i)
    FillEntry(entries[i], range.First + i * range.Fields, range.Fields, cells);
}

bool IsHeader(std::string_view line) {
  // Only the first cell is compared. Without a tab the count is huge and substr takes the rest of
  // the line.
  return line.starts_with('#') && Trim(line.substr(1, line.find('\t') - 1)) == "Id";
}

// Every cell in its place, as in the packed text.
Header PositionalHeader(const RowLayout& layout) {
  Header header;
  for (const RowLayout::Cell& cell : layout.Cells()) {
    // The size before the push is the index of the new column, so column i fills cell i.
    header.Columns.push_back({.First = header.Columns.size()});
    header.Defaults.emplace_back(cell.Schema->Default);
  }
  return header;
}

Header ReadHeader(std::string_view line, const RowLayout& layout) {
  Header header = PositionalHeader(layout);
  // Only the defaults are kept from the positional header; the titles decide the columns.
  header.Columns.clear();
  for (const std::string_view title : TableMgr::SplitDataRow(line.substr(1))) {
    const size_t equals = title.find('=');
    const std::string_view name = Trim(title.substr(0, equals));
    const auto range = layout.Find(name);
    if (!range) throw FormatError(Format("There is no column '{0}'.", name));
    if (equals == title.npos) {
      header.Columns.push_back(*range);
    } else {
      // A title such as "Sort=5" changes the default for the rows below and takes up no column in
      // them.
      Fill(title.substr(equals + 1), *range, header.Defaults);
    }
  }
  return header;
}

// Replaces the name of a goods type by its number, and throws where the client's parser would.
void Normalize(const RowLayout::Cell& cell, std::string& text) {
  if (cell.IsLootType) {
    // This must come before the type check, which would refuse a name in an Int cell.
    if (const auto type = ParseEnum<LootGoodsType>(text)) text = std::to_string(EnumValue(*type));
  }
  // The parsed values are dropped, as only the exception matters.
  try {
    if (cell.Schema->Type == CellType::Int) TableMgr::ToInt32(text);
    if (cell.Schema->Type == CellType::Float) TableMgr::ToSingle(text);
    if (cell.Schema->Type == CellType::Bool) TableMgr::ToBoolean(text);
  } catch (const FormatError&) {
    throw FormatError(Format("{0} cannot be '{1}'.", cell.Name, text));
  }
}

Cells ReadRow(std::string_view line, const Header& header, const RowLayout& layout) {
  const auto texts = TableMgr::SplitDataRow(line);
  if (texts.size() > header.Columns.size()) {
    throw FormatError(Format("The row has {0} cells for {1} columns.", texts.size(), header.Columns.size()));
  }
  Cells cells = header.Defaults;
  // A row may be shorter than its header; the cells it does not reach keep their defaults.
  for (size_t i = 0; i < texts.size(); ++i) Fill(texts[i], header.Columns[i], cells);
  // An empty cell would otherwise pass as the id 0.
  if (cells[0].empty()) throw FormatError("The row has no id.");
  // Defaults are checked too, so a bad one in a header is reported at each row that keeps it.
  for (size_t i = 0; i < cells.size(); ++i) Normalize(layout.Cells()[i], cells[i]);
  return cells;
}

}  // namespace

void SourceTable::Append(std::string_view text, std::string_view fileName, std::vector<TableProblem>& problems) {
  // There is none below a bad header, whose rows would only repeat its problem.
  std::optional<Header> header = PositionalHeader(m_Layout);
  int lineNumber = 0;
  // A byte order mark left in place would hide the '#' of the first line.
  for (const std::string_view line : TableMgr::SplitToLines(WithoutByteOrderMark(text))) {
    const std::string origin = Format("{0}:{1}", fileName, ++lineNumber);
    try {
      if (IsHeader(line)) {
        // Cleared first, so that after a throw the rows below are skipped until the next good
        // header.
        header.reset();
        header = ReadHeader(line, m_Layout);
      } else if (header && !line.starts_with('#') && !Trim(line).empty()) {
        AddRow({ReadRow(line, *header, m_Layout), origin});
      }
    } catch (const FormatError& error) {
      problems.push_back({origin, error.what()});
    }
  }
}

void SourceTable::AddRow(Row row) {
  const int id = TableMgr::ToInt32(row.Cells[0]);
  // The size is the index the row is about to get. On a duplicate the map stays as it was and the
  // first row is kept.
  const auto [position, isNew] = m_Positions.try_emplace(id, m_Rows.size());
  if (!isNew) throw FormatError(Format("The id {0} is taken by {1}.", id, m_Rows[position->second].Origin));
  m_Rows.push_back(std::move(row));
}

std::string SourceTable::PackedText() const {
  Cells names;
  for (const RowLayout::Cell& cell : m_Layout.Cells()) names.push_back(cell.Name);
  // The leading '#' makes SplitToDataRows pass over the line of names.
  std::string text = "#" + Join(names, "\t") + "\n";
  for (const Row& row : m_Rows) text += Join(row.Cells, "\t") + "\n";
  return text;
}

}  // namespace velmora
