#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "base/Ref.h"

namespace velmora {

// A value of any type that travels with a request, such as a form's parameters. Copies share the value.
class UserData {
 public:
  UserData() = default;
  UserData(std::nullptr_t) {}
  UserData(const char* text) : UserData(std::string(text)) {}

  template <class T>
  requires(!std::is_same_v<T, UserData>) UserData(T value)
      : m_Value(std::make_shared<T>(std::move(value))), m_Type(&typeid(T)) {}

  explicit operator bool() const { return m_Value != nullptr; }

  // Of the value; null when there is none.
  const std::type_info* Type() const { return m_Type; }

  template <class T>
  bool Is() const {
    return m_Type && *m_Type == typeid(T);
  }

  // Empty unless the value is exactly a T.
  template <class T>
  Ptr<const T> As() const {
    return Is<T>() ? static_cast<const T*>(m_Value.get()) : nullptr;
  }

  // Throws unless the value is exactly a T.
  template <class T>
  const T& Get() const {
    if (!Is<T>()) ThrowWrongType(typeid(T));
    return *As<T>();
  }

  template <class T>
  T GetOr(T fallback) const {
    return Is<T>() ? *As<T>() : std::move(fallback);
  }

  // True for copies of one UserData.
  bool operator==(const UserData& other) const { return m_Value == other.m_Value; }

 private:
  [[noreturn]] void ThrowWrongType(const std::type_info& wanted) const;

  std::shared_ptr<const void> m_Value;
  const std::type_info* m_Type = nullptr;
};

}  // namespace velmora
