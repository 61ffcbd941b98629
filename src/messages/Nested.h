#pragma once

#include <cstddef>
#include <utility>

namespace velmora::Msg {

struct PacketClass;

[[noreturn]] void ThrowAbsentRecord(const PacketClass& recordClass);

// A record inside a message, which may be absent. It is copied with its message. Reading an absent one throws.
template <class T>
class Nested {
 public:
  Nested() = default;
  Nested(std::nullptr_t) {}
  Nested(T record) : m_Record(new T(std::move(record))) {}
  Nested(const Nested& other) : m_Record(other ? new T(*other) : nullptr) {}
  Nested(Nested&& other) noexcept : m_Record(std::exchange(other.m_Record, nullptr)) {}
  ~Nested() { delete m_Record; }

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
    if (!m_Record) m_Record = new T();
    return *m_Record;
  }

  // The record, or an empty one if it is absent.
  const T& OrDefault() const {
    static const T kEmpty;
    return m_Record ? *m_Record : kEmpty;
  }

 private:
  T& Checked() const {
    if (!m_Record) ThrowAbsentRecord(T::kClass);
    return *m_Record;
  }

  // Owned. Not a unique_ptr, which every including file would have to instantiate for each record class.
  T* m_Record = nullptr;
};

}  // namespace velmora::Msg
