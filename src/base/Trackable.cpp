#include "base/Trackable.h"

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <vector>

namespace velmora {
namespace {

// Every object that a handle or a delegate points at gets a flag of its own, some thousands when a form first opens,
// and the heap's way of handing out so small a piece cost more than the rest of making a handle. The flags of one
// size come from chunks of many that are never given back; a flag freed on a thread is handed out again there.
template <size_t Size>
class FlagBlocks {
 public:
  static void* Take() {
    if (!t_Free) Refill();
    FreeBlock* block = t_Free;
    t_Free = block->Next;
    return block;
  }

  static void Give(void* place) {
    auto* block = static_cast<FreeBlock*>(place);
    block->Next = t_Free;
    t_Free = block;
  }

 private:
  struct FreeBlock {
    FreeBlock* Next;
  };
  static constexpr size_t kAlign = alignof(std::max_align_t);
  static constexpr size_t kSlot = (std::max(Size, sizeof(FreeBlock)) + kAlign - 1) / kAlign * kAlign;
  static constexpr size_t kSlotsPerChunk = 1024;

  static void Refill() {
    // Held for good, so that a flag that outlives the statics, or a thread, still has its room.
    static auto* chunks = new std::vector<std::unique_ptr<std::byte[]>>();
    static std::mutex guard;
    std::byte* base = nullptr;
    {
      const std::lock_guard lock(guard);
      base = chunks->emplace_back(std::make_unique<std::byte[]>(kSlot * kSlotsPerChunk)).get();
    }
    for (size_t i = kSlotsPerChunk; i-- > 0;) Give(base + i * kSlot);
  }

  static inline thread_local FreeBlock* t_Free = nullptr;
};

template <class T>
struct FlagAllocator {
  using value_type = T;

  FlagAllocator() = default;
  template <class U>
  FlagAllocator(const FlagAllocator<U>&) {}  // NOLINT: allocators convert implicitly

  T* allocate(size_t count) {
    if (count != 1 || alignof(T) > alignof(std::max_align_t)) return std::allocator<T>().allocate(count);
    return static_cast<T*>(FlagBlocks<sizeof(T)>::Take());
  }
  void deallocate(T* place, size_t count) {
    if (count != 1 || alignof(T) > alignof(std::max_align_t)) return std::allocator<T>().deallocate(place, count);
    FlagBlocks<sizeof(T)>::Give(place);
  }

  template <class U>
  bool operator==(const FlagAllocator<U>&) const {
    return true;
  }
};

std::shared_ptr<bool> NewFlag(bool alive) { return std::allocate_shared<bool>(FlagAllocator<bool>(), alive); }

}  // namespace

Trackable::~Trackable() {
  if (m_Alive) *m_Alive = false;
}

Lifetime Trackable::Life() const {
  if (!m_Alive) m_Alive = NewFlag(true);
  return Lifetime(m_Alive);
}

void Trackable::EndLife() {
  if (!m_Alive) m_Alive = NewFlag(false);
  *m_Alive = false;
}

void Trackable::RenewLife() {
  if (m_Alive) *m_Alive = false;
  m_Alive.reset();
}

}  // namespace velmora
