#pragma once

#include <deque>
#include <functional>
#include <vector>

namespace velmora::pve {

// Scratch lists that are used and given back within one call, so that a busy step allocates nothing. Main thread
// only. Lists come back oldest first, always empty.
class ListPool {
 public:
  template <class T>
  static std::vector<T> Get() {
    auto& idle = Idle<T>();
    if (idle.empty()) return {};
    std::vector<T> list = std::move(idle.front());
    idle.pop_front();
    list.clear();
    return list;
  }

  // The caller gives the list up.
  template <class T>
  static void Recycle(std::vector<T>&& list) {
    list.clear();
    Idle<T>().push_back(std::move(list));
  }

  template <class T>
  static void Clear() {
    Idle<T>().clear();
  }

  static void ClearAll() {
    for (const auto& clear : Clearers()) clear();
  }

 private:
  template <class T>
  static std::deque<std::vector<T>>& Idle() {
    static std::deque<std::vector<T>> lists;
    static const bool kListed = (Clearers().push_back([] { lists.clear(); }), true);
    (void)kListed;
    return lists;
  }

  static std::vector<std::function<void()>>& Clearers() {
    static std::vector<std::function<void()>> clearers;
    return clearers;
  }
};

}  // namespace velmora::pve
