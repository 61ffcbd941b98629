// Loads 100,000 rows of Monsterslg: 54 columns of numbers, names, lists and groups, as in the sample world.
// `bench_tables once` loads them once into fresh memory, untimed, for counting instructions under callgrind.
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "base/Strings.h"
#include "data/rows/DRMonsterslg.h"
#include "data/source/TableSources.h"
#include "data/table/DataTableSet.h"
#include "support/Paths.h"

namespace {

using namespace velmora;

constexpr int kRowCount = 100'000;
constexpr int kRuns = 10;

std::string LargeTable() {
  const TableSources sources = TableSources::FromFolder(SourceDir() / "content/tables");
  const auto& samples = sources.Table(DRMonsterslg::RowType()).Rows();
  std::string text;
  for (int id = 1; id <= kRowCount; ++id) {
    std::vector<std::string> cells = samples[id % samples.size()].Cells;
    cells[0] = std::to_string(id);
    text += Join(cells, "\t") + "\n";
  }
  return text;
}

double RowsPerSecond(const std::string& text) {
  auto best = std::chrono::duration<double>::max();
  for (int run = 0; run < kRuns; ++run) {
    DataTableSet tables;
    const auto start = std::chrono::steady_clock::now();
    if (tables.CreateDataTable<DRMonsterslg>(text).Count() != kRowCount) std::abort();
    best = std::min<std::chrono::duration<double>>(best, std::chrono::steady_clock::now() - start);
  }
  return kRowCount / best.count();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string text = LargeTable();
  if (argc == 2 && std::string_view(argv[1]) == "once") {
    DataTableSet tables;
    return tables.CreateDataTable<DRMonsterslg>(text).Count() == kRowCount ? 0 : 1;
  }
  // The rows take some 90 MB. In a virtual machine, having the kernel map that in costs about as much as the parsing.
  std::printf("table_rows_per_s_fresh_memory %.0f\n", RowsPerSecond(text));

  // The parser's own speed: the heap keeps its pages from one run to the next.
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, -1);
  std::printf("table_rows_per_s %.0f\n", RowsPerSecond(text));
}
