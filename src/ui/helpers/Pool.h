#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <utility>

namespace velmora::Forms {

// Idle objects of one form, such as its rows. T is a pointer of some kind. Only the idle ones are limited.
template <class T>
class Pool {
 public:
  Pool(std::function<T()> createFunc, std::function<void(T)> destroyFunc, int capacity, int initCount = 0)
      : Capacity(capacity), m_Create(std::move(createFunc)), m_Destroy(std::move(destroyFunc)) {
    Allocate(initCount);
  }

  int Count() const { return static_cast<int>(m_Idle.size()); }

  void Allocate(int count) {
    for (int made = 0; made < std::min(count, Capacity); ++made) m_Idle.push_back(m_Create());
  }

  // The one that has been idle longest, or else a new one.
  T GetObject() {
    if (m_Idle.empty()) return m_Create();
    T object = std::move(m_Idle.front());
    m_Idle.pop_front();
    return object;
  }

  void PutObject(T object) {
    if (!object) return;
    if (Count() < Capacity) {
      m_Idle.push_back(std::move(object));
    } else if (m_Destroy) {
      m_Destroy(std::move(object));
    }
  }

  void Clear() {
    for (T& object : std::exchange(m_Idle, {})) {
      if (m_Destroy) m_Destroy(std::move(object));
    }
  }

  int Capacity;

 private:
  std::function<T()> m_Create;
  std::function<void(T)> m_Destroy;
  std::deque<T> m_Idle;
};

}  // namespace velmora::Forms
