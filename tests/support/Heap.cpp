#include "support/Heap.h"

#include <malloc.h>

namespace velmora {

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer brings its own heap, and keeps its own count.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
size_t HeapInUse() { return __sanitizer_get_current_allocated_bytes(); }
#else
size_t HeapInUse() {
  const auto heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}
#endif

}  // namespace velmora
