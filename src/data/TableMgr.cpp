#include "data/TableMgr.h"

#include "base/AppStatic.h"
#include "base/Parse.h"
#include "base/WorkMeter.h"
#include "data/LogManager.h"
#include "data/table/DataTableSet.h"

namespace velmora {
namespace {

struct InstalledTables {
  Ptr<const DataTableSet> Tables;
};

template <class T>
T ToNumber(std::string_view cell) {
  if (cell.empty()) return 0;
  const T value = Parse<T>(cell);
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) ThrowNotParsable(cell);
  }
  return value;
}

}  // namespace

Ptr<const DataTableBase> TableMgr::GetDataTable(const DataRowType& type) {
  WorkMeter::Step();
  const auto tables = GetDataTableManager();
  const auto table = tables ? tables->GetDataTable(type) : nullptr;
  if (!table) Log().WarnFormat("Can not find dataTable in Type {0}", type.FullName);
  return table;
}

void TableMgr::WarnMissingRow(const DataRowType& type, int id) {
  Log().WarnFormat("{0} Table do not have dataRow with id {1}", type.FullName, id);
}

void TableMgr::SetDataTableManager(Ptr<const DataTableSet> tables) { AppStatic<InstalledTables>().Tables = tables; }
Ptr<const DataTableSet> TableMgr::GetDataTableManager() { return AppStatic<InstalledTables>().Tables; }

std::optional<std::string_view> TableMgr::ReadLine(std::string_view text, size_t& position) {
  if (position >= text.size()) return std::nullopt;

  // Both breaks are sought in a window, so that a text which has only one kind is not scanned to its end for each line.
  constexpr size_t kWindow = 256;
  size_t end = position;
  for (bool found = false; !found && end < text.size();) {
    const std::string_view window = text.substr(end, kWindow);
    const size_t length = std::min({window.find('\n'), window.find('\r'), window.size()});
    found = length < window.size();
    end += length;
  }

  const std::string_view line = text.substr(position, end - position);
  position = std::min(end + (text.substr(end).starts_with("\r\n") ? 2 : 1), text.size());
  return line;
}

std::vector<std::string_view> TableMgr::SplitToLines(std::string_view text) {
  // The next break of each kind is sought once and kept until the lines have passed it, so that the text is scanned
  // once for each kind, as a whole, rather than in a window for every line.
  std::vector<std::string_view> lines;
  size_t nextFeed = text.find('\n');
  size_t nextReturn = text.find('\r');
  for (size_t position = 0; position < text.size();) {
    if (nextFeed < position) nextFeed = text.find('\n', position);
    if (nextReturn < position) nextReturn = text.find('\r', position);
    const size_t end = std::min({nextFeed, nextReturn, text.size()});
    lines.push_back(text.substr(position, end - position));
    position = std::min(end + (end == nextReturn && nextFeed == end + 1 ? 2 : 1), text.size());
  }
  return lines;
}

std::vector<std::string_view> TableMgr::SplitToDataRows(std::string_view text) {
  std::vector<std::string_view> lines = SplitToLines(text);
  std::erase_if(lines, [](std::string_view line) { return line.empty() || line.front() == '#'; });
  return lines;
}

std::vector<std::string_view> TableMgr::SplitDataRow(std::string_view dataRowText) {
  return SplitViews(dataRowText, '\t');
}

int32_t TableMgr::ToInt32(std::string_view cell) { return ToNumber<int32_t>(cell); }
int64_t TableMgr::ToInt64(std::string_view cell) { return ToNumber<int64_t>(cell); }
float TableMgr::ToSingle(std::string_view cell) { return ToNumber<float>(cell); }
double TableMgr::ToDouble(std::string_view cell) { return ToNumber<double>(cell); }
bool TableMgr::ToBoolean(std::string_view cell) { return !cell.empty() && cell != "0" && Parse<bool>(cell); }

ILog& TableMgr::Log() { return LogManager::GetLogger("TableMgr"); }

}  // namespace velmora
