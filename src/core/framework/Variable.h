#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "base/DateTime.h"
#include "base/Format.h"
#include "base/Trackable.h"
#include "base/UserData.h"
#include "engine/scene/Math.h"

namespace velmora {

class Material;
class SceneObject;
class Texture;

// A box that holds one value of a fixed type. The states of a machine hand values to each other in them.
class Variable {
 public:
  virtual ~Variable() = default;

  virtual const std::type_info& Type() const = 0;
  virtual UserData GetValue() const = 0;
  // Throws, and keeps the old value, when given another type.
  virtual void SetValue(const UserData& value) = 0;
  virtual void Reset() = 0;
  virtual std::string ToString() const = 0;
};

template <class T>
class Var final : public Variable {
 public:
  Var() = default;
  Var(T value) : Value(std::move(value)) {}
  operator const T&() const { return Value; }

  const std::type_info& Type() const override { return typeid(T); }
  UserData GetValue() const override { return Value; }
  void Reset() override { Value = T(); }

  void SetValue(const UserData& value) override {
    if constexpr (std::is_same_v<T, UserData>) {
      Value = value;
    } else {
      Value = value.Get<T>();
    }
  }

  std::string ToString() const override {
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string> || std::is_same_v<T, DateTime>) {
      return Format("{0}", Value);
    } else if constexpr (std::is_constructible_v<bool, const T&>) {
      return Value ? TypeName<T>() : "<Null>";
    } else {
      return TypeName<T>();
    }
  }

  T Value{};
};

// Any other type is spelt out: `Var<Vector2Int>`. Texts are UTF-8, so there is no box for a single character.
using VarBool = Var<bool>;
using VarByte = Var<uint8_t>;
using VarSByte = Var<int8_t>;
using VarShort = Var<int16_t>;
using VarUShort = Var<uint16_t>;
using VarInt = Var<int32_t>;
using VarUInt = Var<uint32_t>;
using VarLong = Var<int64_t>;
using VarULong = Var<uint64_t>;
using VarFloat = Var<float>;
using VarDouble = Var<double>;
using VarDateTime = Var<DateTime>;
using VarString = Var<std::string>;
using VarBytes = Var<std::vector<uint8_t>>;
using VarObject = Var<UserData>;
using VarVector2 = Var<Vector2>;
using VarVector3 = Var<Vector3>;
using VarVector4 = Var<Vector4>;
using VarQuaternion = Var<Quaternion>;
using VarRect = Var<Rect>;
using VarColor = Var<Color>;
// A scene object carries its own transform.
using VarGameObject = Var<Handle<SceneObject>>;
using VarTransform = Var<Handle<SceneObject>>;
using VarMaterial = Var<Ref<Material>>;
using VarTexture = Var<Ref<Texture>>;

}  // namespace velmora
