#include "data/table/DataTable.h"

#include <sys/mman.h>
#include <unistd.h>

#include "base/Format.h"

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace velmora {

void DataTableBase::AddDataRows(std::span<const std::string_view> dataRowTexts) {
  Reserve(m_Positions.Size() + dataRowTexts.size());
  m_Positions.Reserve(m_Positions.Size() + dataRowTexts.size());
  for (const std::string_view text : dataRowTexts) {
    const int id = AddDataRow(text);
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
  madvise(reinterpret_cast<void*>(start), end - start, MADV_POPULATE_WRITE);
}

}  // namespace velmora
