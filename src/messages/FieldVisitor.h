/*
 * Turns a message's typed fields into calls on a derived visitor. The Visit overloads drop what is
 * empty, and Show then picks the callback from the value's type at compile time. List elements go
 * through the same Show, between BeginList and EndList, so a derived class receives them through
 * the same callbacks as single values.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "base/Enum.h"
#include "messages/Nested.h"
#include "messages/Packet.h"

namespace velmora::Msg {

struct FieldInfo {
  enum Flag : uint32_t { kNone = 0, kBinary = 1, kSecret = 2 };

  uint32_t Number;
  const char* Name;
  uint32_t Flags = kNone;
};

// Walks the fields of a message. Fields at their defaults, absent records and empty lists are not shown.
class FieldVisitor {
 public:
  template <class T>
  void Visit(const FieldInfo& field, const T& value) {
    if (value != T{}) Show(field, value);
  }

  template <class T>
  void Visit(const FieldInfo& field, const Nested<T>& record) {
    if (record) OnRecord(field, *record);
  }

  template <class T>
  void Visit(const FieldInfo& field, const std::vector<T>& list) {
    if (list.empty()) return;
    BeginList(field);
    // Elements are shown even at their default, since dropping one would shift the rest: {0, 5}
    // gives two calls.
    for (const T& element : list) Show(field, element);
    EndList(field);
  }

 protected:
  ~FieldVisitor() = default;

  virtual void OnInteger(const FieldInfo& field, int64_t value) = 0;
  virtual void OnBool(const FieldInfo& field, bool value) = 0;
  // The name is empty for a value that the enumeration does not list.
  virtual void OnEnum(const FieldInfo& field, int32_t value, std::string_view name) = 0;
  virtual void OnFloat(const FieldInfo& field, float value) = 0;
  virtual void OnDouble(const FieldInfo& field, double value) = 0;
  virtual void OnString(const FieldInfo& field, std::string_view value) = 0;
  virtual void OnRecord(const FieldInfo& field, const Packet& record) = 0;
  virtual void BeginList(const FieldInfo& field) = 0;
  virtual void EndList(const FieldInfo& field) = 0;

 private:
  template <class T>
  void Show(const FieldInfo& field, const T& value) {
    // bool has to be tested before the integral branch, because it is an integral type too and
    // would end in OnInteger. A type that matches no branch is taken for a record, so it must be a
    // Packet.
    if constexpr (std::is_same_v<T, bool>) {
      OnBool(field, value);
    } else if constexpr (std::is_integral_v<T>) {
      OnInteger(field, value);
    } else if constexpr (std::is_enum_v<T>) {
      OnEnum(field, EnumValue(value), EnumTable::Of<T>().NameOf(EnumValue(value)));
    } else if constexpr (std::is_same_v<T, float>) {
      OnFloat(field, value);
    } else if constexpr (std::is_same_v<T, double>) {
      OnDouble(field, value);
    } else if constexpr (std::is_same_v<T, std::string>) {
      OnString(field, value);
    } else {
      OnRecord(field, value);
    }
  }
};

}  // namespace velmora::Msg
