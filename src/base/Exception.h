#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

namespace velmora {

// A programming error. The frame loop logs it and carries on with the next frame.
class ClientCoreException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What `->` throws on an empty Ref, Ptr or Handle.
class NullReferenceError : public ClientCoreException {
 public:
  using ClientCoreException::ClientCoreException;
};

// A bad format pattern, or a text that is not the number it should be.
class FormatError : public ClientCoreException {
 public:
  using ClientCoreException::ClientCoreException;
};

[[noreturn]] void ThrowNullReference(const std::type_info& pointerType);

// The name of a type as written in the source, without the project's namespace: "UserInfo::EALevelUp".
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
  return TypeName(typeid(T));
}

}  // namespace velmora
