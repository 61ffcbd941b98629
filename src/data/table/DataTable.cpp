#include "data/table/DataTable.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <optional>

#include "base/Format.h"

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace velmora {

namespace {

// Below this many rows, a table's texts and lists are too few for their pages to matter.
constexpr size_t kLargeTable = 8192;
// The rows whose texts and lists tell how much room the rest will take.
constexpr size_t kSampleRows = 512;
// glibc's own padding, to which it is set back.
constexpr int kDefaultTopPad = 128 * 1024;

size_t HeapInUse() { return mallinfo2().uordblks; }

void* ProgramBreak() { return sbrk(0); }

void MapInRange(uintptr_t start, uintptr_t end) {
  static const auto kPage = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  start = (start + kPage - 1) / kPage * kPage;
  end = end / kPage * kPage;
  if (end <= start) return;
  // Large pages where the system gives them on request: a few faults in place of one for every small page.
  madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
  madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
}

// The texts and lists of a large table's rows are small heap blocks by the hundred thousand, and in fresh memory the
// kernel's fault for each new page of them costs more than the parsing. While the rest of the table is read, the heap
// grows by the room that the first rows said it will need, all at once, and that room is mapped in as it comes.
class HeapRoomAhead {
 public:
  explicit HeapRoomAhead(size_t size) : m_Break(ProgramBreak()) {
    mallopt(M_TOP_PAD, static_cast<int>(std::min<size_t>(size, std::numeric_limits<int>::max())));
  }
  HeapRoomAhead(const HeapRoomAhead&) = delete;
  HeapRoomAhead& operator=(const HeapRoomAhead&) = delete;
  ~HeapRoomAhead() { mallopt(M_TOP_PAD, kDefaultTopPad); }

  // Cheap: the break is read without a call to the system.
  void MapInNewRoom() {
    void* now = ProgramBreak();
    if (now == m_Break) return;
    if (now > m_Break) MapInRange(reinterpret_cast<uintptr_t>(m_Break), reinterpret_cast<uintptr_t>(now));
    m_Break = now;
  }

 private:
  void* m_Break;
};

}  // namespace

void DataTableBase::AddDataRows(std::span<const std::string_view> dataRowTexts) {
  Reserve(m_Positions.Size() + dataRowTexts.size());
  m_Positions.Reserve(m_Positions.Size() + dataRowTexts.size());
  const bool isLarge = dataRowTexts.size() >= kLargeTable;
  const size_t heapBefore = isLarge ? HeapInUse() : 0;
  std::optional<HeapRoomAhead> roomAhead;
  for (size_t i = 0; i < dataRowTexts.size(); ++i) {
    if (isLarge && i == kSampleRows) {
      const size_t used = HeapInUse();
      const size_t perRow = used > heapBefore ? (used - heapBefore) / kSampleRows : 0;
      // A little more than the sample says, as rows differ.
      if (perRow > 0) roomAhead.emplace(perRow * (dataRowTexts.size() - i) / 8 * 9);
    }
    const int id = AddDataRow(dataRowTexts[i]);
    if (roomAhead) roomAhead->MapInNewRoom();
    const size_t position = m_Positions.Size();
    if (!m_Positions.Add(id, position)) {
      throw ClientCoreException(Format("Already exist '{0}' in data table '{1}'.", id, m_Type.TableFullName(m_Name)));
    }
    if (position == 0 || id < m_MinId) m_MinId = id;
    if (position == 0 || id > m_MaxId) m_MaxId = id;
  }
}

void DataTableBase::MapInAtOnce(void* room, size_t size) {
  static const auto kPage = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const uintptr_t start = (reinterpret_cast<uintptr_t>(room) + kPage - 1) / kPage * kPage;
  const uintptr_t end = (reinterpret_cast<uintptr_t>(room) + size) / kPage * kPage;
  if (end <= start) return;
  // Room that the heap had used before is mapped in already, and walking its pages again would cost for nothing.
  unsigned char resident = 0;
  if (mincore(reinterpret_cast<void*>(start), kPage, &resident) == 0 && (resident & 1) != 0) return;
  // A table's rows are written right after their room is made, every byte of it, so nothing is mapped in vain. A large
  // table's room is fresh memory, where a fault for each page costs more than parsing its rows. An older kernel
  // refuses, and then the pages come at their first use as before.
  madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
  madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
}

}  // namespace velmora
