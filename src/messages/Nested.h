#pragma once

#include <cstddef>
#include <new>
#include <utility>

namespace velmora::Msg {

struct PacketClass;

[[noreturn]] void ThrowAbsentRecord(const PacketClass& recordClass);

// Room for one record. A message that arrives holds many small records that are all freed together, soon after, so
// each thread keeps the room of freed records for the next ones of their size, which the heap is slow to hand out when
// they come by the hundred.
void* AllocateRecord(size_t size);
void FreeRecord(void* record, size_t size) noexcept;

// A record inside a message, which may be absent. It is copied with its message. Reading an absent one throws.
template <class T>
class Nested {
 public:
  Nested() = default;
  Nested(std::nullptr_t) {}
  Nested(T record) : m_Record(Create(std::move(record))) {}
  Nested(const Nested& other) : m_Record(other ? Create(*other) : nullptr) {}
  Nested(Nested&& other) noexcept : m_Record(std::exchange(other.m_Record, nullptr)) {}
  ~Nested() {
    if (!m_Record) return;
    m_Record->~T();
    FreeRecord(m_Record, sizeof(T));
  }

  Nested& operator=(Nested other) noexcept {
    std::swap(m_Record, other.m_Record);
    return *this;
  }

  explicit operator bool() const { return m_Record != nullptr; }
  bool operator==(std::nullptr_t) const { return m_Record == nullptr; }

  const T& operator*() const { return Checked(); }
  T& operator*() { return Checked(); }
  const T* operator->() const { return &Checked(); }
  T* operator->() { return &Checked(); }

  // The record, which is created if it is absent.
  T& Mutable() {
    if (!m_Record) m_Record = Create();
    return *m_Record;
  }

  // The record, or an empty one if it is absent.
  const T& OrDefault() const {
    static const T kEmpty;
    return m_Record ? *m_Record : kEmpty;
  }

 private:
  template <class... Args>
  static T* Create(Args&&... args) {
    void* room = AllocateRecord(sizeof(T));
    try {
      return new (room) T(std::forward<Args>(args)...);
    } catch (...) {
      FreeRecord(room, sizeof(T));
      throw;
    }
  }

  T& Checked() const {
    if (!m_Record) ThrowAbsentRecord(T::kClass);
    return *m_Record;
  }

  // Owned. Not a unique_ptr, which every including file would have to instantiate for each record class.
  T* m_Record = nullptr;
};

}  // namespace velmora::Msg
