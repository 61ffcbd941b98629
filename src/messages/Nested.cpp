#include "messages/Nested.h"

#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define VELMORA_HIDE_FREED(room, size) ASAN_POISON_MEMORY_REGION(room, size)
#define VELMORA_SHOW_REUSED(room, size) ASAN_UNPOISON_MEMORY_REGION(room, size)
#else
#define VELMORA_HIDE_FREED(room, size)
#define VELMORA_SHOW_REUSED(room, size)
#endif

namespace velmora::Msg {
namespace {

// Sizes are rounded up to this, and larger records come from the heap alone.
constexpr size_t kGrain = 16;
constexpr size_t kLargestKept = 256;
constexpr size_t kSizes = kLargestKept / kGrain;
// The room of a few large messages' records. Past this, freed room goes back to the heap.
constexpr uint32_t kKeptOfEachSize = 2048;

struct FreeRoom {
  FreeRoom* Next;
};

// Trivially destructible, so that a record freed by a static object after the thread's end still finds it.
struct KeptRoom {
  FreeRoom* First[kSizes];
  uint32_t Count[kSizes];
  bool Closed;
};

constinit thread_local KeptRoom t_Kept{};

// Gives the kept room back to the heap when the thread ends.
struct KeptRoomRelease {
  bool Used = false;

  ~KeptRoomRelease() {
    t_Kept.Closed = true;
    for (size_t i = 0; i < kSizes; ++i) {
      while (FreeRoom* room = t_Kept.First[i]) {
        VELMORA_SHOW_REUSED(room, (i + 1) * kGrain);
        t_Kept.First[i] = room->Next;
        ::operator delete(room);
      }
      t_Kept.Count[i] = 0;
    }
  }
};

thread_local KeptRoomRelease t_Release;

size_t SizeIndex(size_t size) { return (size - 1) / kGrain; }

}  // namespace

void* AllocateRecord(size_t size) {
  if (size > kLargestKept) return ::operator new(size);
  const size_t index = SizeIndex(size);
  if (FreeRoom* room = t_Kept.First[index]) {
    VELMORA_SHOW_REUSED(room, (index + 1) * kGrain);
    t_Kept.First[index] = room->Next;
    --t_Kept.Count[index];
    return room;
  }
  return ::operator new((index + 1) * kGrain);
}

void FreeRecord(void* record, size_t size) noexcept {
  if (size > kLargestKept) return ::operator delete(record);
  const size_t index = SizeIndex(size);
  if (t_Kept.Closed || t_Kept.Count[index] == kKeptOfEachSize) return ::operator delete(record);
  if (t_Kept.Count[index] == 0) t_Release.Used = true;
  auto* room = static_cast<FreeRoom*>(record);
  room->Next = t_Kept.First[index];
  t_Kept.First[index] = room;
  ++t_Kept.Count[index];
  VELMORA_HIDE_FREED(room, (index + 1) * kGrain);
}

}  // namespace velmora::Msg
