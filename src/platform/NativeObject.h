#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "base/Ref.h"

namespace velmora {

class NativeObject;

// A call across the bridge failed: no such class or method, or an argument of the wrong type.
class NativeError : public ClientCoreException {
 public:
  using ClientCoreException::ClientCoreException;
};

// A value that crosses the bridge. Bytes travel as text. Reading it as another type throws NativeError.
class NativeValue {
 public:
  using List = std::vector<NativeValue>;

  NativeValue() = default;
  NativeValue(bool value) : m_Value(value) {}
  NativeValue(int32_t value) : m_Value(int64_t{value}) {}
  NativeValue(int64_t value) : m_Value(value) {}
  NativeValue(const char* value) : m_Value(std::string(value)) {}
  NativeValue(std::string value) : m_Value(std::move(value)) {}
  NativeValue(Ref<NativeObject> value) : m_Value(std::move(value)) {}
  static NativeValue Array(List items);

  bool IsNull() const { return m_Value.index() == 0; }
  bool Bool() const;
  int32_t Int() const { return static_cast<int32_t>(Long()); }
  int64_t Long() const;
  const std::string& Text() const;
  const Ref<NativeObject>& Object() const;
  const List& Items() const;

 private:
  template <class T>
  const T& Read() const;

  std::variant<std::monostate, bool, int64_t, std::string, Ref<NativeObject>, List> m_Value;
};

// The arguments of one call. Asking for one that was not given throws NativeError.
class NativeArgs {
 public:
  explicit NativeArgs(NativeValue::List values) : m_Values(std::move(values)) {}

  const NativeValue& operator[](size_t index) const;
  size_t Count() const { return m_Values.size(); }

 private:
  NativeValue::List m_Values;
};

// An object whose methods and fields are reached by name. The device's classes and objects look like this to the game,
// and the game's listener proxies look like this to the device.
class NativeObject {
 public:
  explicit NativeObject(std::string className) : m_ClassName(std::move(className)) {}

  const std::string& ClassName() const { return m_ClassName; }

  // `body` takes `const NativeArgs&` and returns a value or nothing.
  template <class Body>
  void Define(std::string_view method, Body body) {
    if constexpr (std::is_void_v<std::invoke_result_t<Body, const NativeArgs&>>) {
      Define(method, [body](const NativeArgs& args) {
        body(args);
        return NativeValue();
      });
    } else {
      m_Methods.insert_or_assign(std::string(method), std::move(body));
    }
  }

  template <class... Args>
  NativeValue Call(std::string_view method, Args... args) const {
    return Invoke(method, NativeArgs(NativeValue::List{NativeValue(std::move(args))...}));
  }
  NativeValue Invoke(std::string_view method, const NativeArgs& args) const;

  const NativeValue& Get(std::string_view field) const;
  void Set(std::string_view field, NativeValue value);

 private:
  std::string m_ClassName;
  std::map<std::string, std::function<NativeValue(const NativeArgs&)>, std::less<>> m_Methods;
  std::map<std::string, NativeValue, std::less<>> m_Fields;
};

}  // namespace velmora
