// One byte chooses the row class and the rest is a table's text. It is loaded as it is, and also read as a source file:
// what the packer accepts, the client must load without a complaint.
#include <cstdint>
#include <cstdlib>

#include "data/LogManager.h"
#include "data/source/SourceTable.h"
#include "data/table/DataTableSet.h"

namespace {

using namespace velmora;

struct CountingLog : ILogFactory, ILog {
  ILog& GetLogger(std::string_view) override { return *this; }
  void Write(InternalLogLevel, LogPattern, std::string_view) override { ++lines; }
  int lines = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return -1;
  static const auto log = MakeRef<CountingLog>();
  LogManager::Registry(log);

  const DataRowType& type = *DataRowType::All()[data[0] % DataRowType::All().size()];
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  DataTableSet tables;
  bool isAccepted = true;
  try {
    tables.CreateDataTable(type, "raw", text);
  } catch (const ClientCoreException&) {
    if (tables.Count() != 0) std::abort();
    isAccepted = false;
  }

  SourceTable source(type);
  std::vector<TableProblem> problems;
  source.Append(text, "fuzz", problems);
  log->lines = 0;
  if (tables.CreateDataTable(type, "packed", source.PackedText()).Count() != std::ssize(source.Rows())) std::abort();
  if (log->lines != 0) std::abort();
  return isAccepted ? 0 : -1;
}
