#include "data/table/RowIndex.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace velmora {

size_t RowIndex::Home(int id) const {
  // Eight neighbouring ids share a line of slots, so that a run of ids, the usual case, is filled and read in order
  // rather than at a miss of the cache for each. Multiplying by 2^32 over the golden ratio spreads the lines.
  const auto key = static_cast<uint32_t>(id);
  return (((key / kLine) * 0x9E3779B9u) >> m_Shift) * kLine + key % kLine;
}

void RowIndex::Reserve(size_t count) {
  const size_t capacity = std::bit_ceil(std::max<size_t>(16, count + count / 3 + 1));
  if (capacity > m_Slots.size()) Rebuild(capacity);
}

void RowIndex::Rebuild(size_t capacity) {
  std::vector<Slot> old = std::exchange(m_Slots, std::vector<Slot>(capacity));
  m_Shift = 32 - std::countr_zero(capacity / kLine);
  m_Size = 0;
  for (const Slot& slot : old) {
    if (slot.Position != kEmpty) Add(slot.Id, slot.Position);
  }
}

bool RowIndex::Add(int id, size_t position) {
  if (4 * (m_Size + 1) > 3 * m_Slots.size()) Reserve(2 * (m_Size + 1));
  const size_t mask = m_Slots.size() - 1;
  for (size_t i = Home(id);; i = (i + 1) & mask) {
    Slot& slot = m_Slots[i];
    if (slot.Position == kEmpty) {
      slot = {id, static_cast<uint32_t>(position)};
      ++m_Size;
      return true;
    }
    if (slot.Id == id) return false;
  }
}

std::optional<size_t> RowIndex::Find(int id) const {
  if (m_Slots.empty()) return std::nullopt;
  const size_t mask = m_Slots.size() - 1;
  for (size_t i = Home(id);; i = (i + 1) & mask) {
    const Slot& slot = m_Slots[i];
    if (slot.Position == kEmpty) return std::nullopt;
    if (slot.Id == id) return slot.Position;
  }
}

}  // namespace velmora
