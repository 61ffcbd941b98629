#pragma once

#include <vector>

namespace velmora {

// Calls `call` for each element of a copy of `list` taken before the first call, so that what the calls add to the
// list or remove from it changes nothing of this walk. A frame walks many such lists of one element or none, and
// those are copied without taking memory from the heap.
template <class T, class Call>
void ForEachOfSnapshot(const std::vector<T>& list, Call call) {
  if (list.empty()) return;
  if (list.size() == 1) {
    const T only = list.front();
    call(only);
    return;
  }
  for (const T& element : std::vector<T>(list)) call(element);
}

}  // namespace velmora
