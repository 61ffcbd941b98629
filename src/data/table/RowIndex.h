#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace velmora {

// Finds a row's position in its table from its id. The ids and positions lie side by side in one flat block, eight
// bytes a slot, where a node-based map would take a heap block of its own for every row.
class RowIndex {
 public:
  size_t Size() const { return m_Size; }

  // Makes room for this many ids in all, so that adding them does not rearrange the slots again.
  void Reserve(size_t count);
  // Gives false, and changes nothing, when the id is already there.
  bool Add(int id, size_t position);
  std::optional<size_t> Find(int id) const;

 private:
  struct Slot {
    int Id = 0;
    uint32_t Position = kEmpty;
  };
  static constexpr uint32_t kEmpty = UINT32_MAX;
  static constexpr uint32_t kLine = 8;

  size_t Home(int id) const;
  void Rebuild(size_t capacity);

  std::vector<Slot> m_Slots;  // A power of two of them, at most three quarters in use.
  size_t m_Size = 0;
  int m_Shift = 32;
};

}  // namespace velmora
