/*
 * Checks each crossing of the bridge when it happens: the type of a value, the presence of an
 * argument, and the name of a method or field. A mismatch ends in a NativeError that tells what
 * was asked for.
 */
#include "platform/NativeObject.h"

#include "base/Format.h"

namespace velmora {

NativeValue NativeValue::Array(List items) {
  NativeValue array;
  array.m_Value = std::move(items);
  return array;
}

template <class T>
const T& NativeValue::Read() const {
  // The stored type must match exactly, with no conversion. The number 1 is held as int64_t, so
  // Long gives 1 while Bool throws.
  if (const T* value = std::get_if<T>(&m_Value)) return *value;
  throw NativeError(Format("A native value is not of the type {0}.", TypeName<T>()));
}

bool NativeValue::Bool() const { return Read<bool>(); }
int64_t NativeValue::Long() const { return Read<int64_t>(); }
const std::string& NativeValue::Text() const { return Read<std::string>(); }
const Ref<NativeObject>& NativeValue::Object() const { return Read<Ref<NativeObject>>(); }
const NativeValue::List& NativeValue::Items() const { return Read<List>(); }

const NativeValue& NativeArgs::operator[](size_t index) const {
  if (index >= m_Values.size()) throw NativeError(Format("A native call lacks argument {0}.", index));
  return m_Values[index];
}

NativeValue NativeObject::Invoke(std::string_view method, const NativeArgs& args) const {
  const auto found = m_Methods.find(method);
  if (found == m_Methods.end()) throw NativeError(Format("{0} has no method '{1}'.", m_ClassName, method));
  const auto body = found->second;  // The method may let go of its own object.
  return body(args);
}

const NativeValue& NativeObject::Get(std::string_view field) const {
  const auto found = m_Fields.find(field);
  if (found == m_Fields.end()) throw NativeError(Format("{0} has no field '{1}'.", m_ClassName, field));
  return found->second;
}

void NativeObject::Set(std::string_view field, NativeValue value) {
  // Setting a field again replaces its value, which may be of another type than before.
  m_Fields.insert_or_assign(std::string(field), std::move(value));
}

}  // namespace velmora
