// The engine's geometry. Space is left-handed: X right, Y up, Z forward. Angles are in degrees.
#pragma once

// Vectors start at zero, and rotations and matrices at identity: the build defines GLM_FORCE_CTOR_INIT for every
// file. Include GLM only through this header.
#ifndef GLM_FORCE_CTOR_INIT
#error "GLM_FORCE_CTOR_INIT must be defined for every file"
#endif

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "base/Numeric.h"

namespace velmora {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr Vector3 kRight{1, 0, 0};
inline constexpr Vector3 kUp{0, 1, 0};
inline constexpr Vector3 kForward{0, 0, 1};

// The blend of `from` and `to`, with `t` held between 0 and 1. `glm::mix` is the unclamped form.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * Clamp01(t);
}
inline float SqrLength(const Vector2& v) { return glm::dot(v, v); }
inline float SqrLength(const Vector3& v) { return glm::dot(v, v); }
// The unit vector along `v`, or zero when `v` is too short to have a direction.
Vector2 Normalized(const Vector2& v);
Vector3 Normalized(const Vector3& v);

// The rotation about Z, then X, then Y.
Quaternion Euler(const Vector3& degrees);
inline Quaternion Euler(float x, float y, float z) { return Euler(Vector3(x, y, z)); }
// The inverse of `Euler`, each angle in [0, 360).
Vector3 EulerAnglesOf(const Quaternion& rotation);
// The rotation that turns +Z to `forward`; identity for a zero direction.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);
// The shortest rotation that turns the direction `from` onto the direction `to`: how an arrow drawn along `from` is
// turned to point along `to`. Opposite directions turn half round Z where they can, so that a flat arrow stays flat.
// Identity when either is zero.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);
// The shortest signed turn from one angle to another.
float DeltaAngle(float from, float to);

inline Vector3 TransformPoint(const Matrix4& m, const Vector3& p) {
  return Vector3(m[0]) * p.x + Vector3(m[1]) * p.y + Vector3(m[2]) * p.z + Vector3(m[3]);
}

struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }
  static Color FromVector(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }
  // Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> FromHex(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Vector4 ToVector() const { return {r, g, b, a}; }

  bool operator==(const Color&) const = default;
  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

// A colour as a vertex stores it.
struct Color32 {
  uint8_t r = 255, g = 255, b = 255, a = 255;

  Color32() = default;
  constexpr Color32(uint8_t r, uint8_t g, uint8_t b, uint8_t a) : r(r), g(g), b(b), a(a) {}
  Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
  bool operator==(const Color32&) const = default;

 private:
  static uint8_t ToByte(float v) { return v > 0 ? (v < 1 ? static_cast<uint8_t>(v * 255 + 0.5f) : 255) : 0; }
};

// An axis-aligned rectangle given by its lowest corner and its size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  static Rect FromMinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

  Vector2 Min() const { return {x, y}; }
  Vector2 Max() const { return {x + width, y + height}; }
  Vector2 Size() const { return {width, height}; }
  Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  bool IsEmpty() const { return width <= 0 || height <= 0; }
  bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool Overlaps(const Rect& o) const {
    return o.x < x + width && x < o.x + o.width && o.y < y + height && y < o.y + o.height;
  }
  // The common part; empty when there is none.
  Rect Intersection(const Rect& o) const {
    const Vector2 min = glm::max(Min(), o.Min());
    return FromMinMax(min, glm::max(min, glm::min(Max(), o.Max())));
  }
  bool operator==(const Rect&) const = default;
};

struct RectInt {
  int x = 0, y = 0, width = 0, height = 0;

  Vector2Int Min() const { return {x, y}; }
  Vector2Int Max() const { return {x + width, y + height}; }
  bool Contains(Vector2Int p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool operator==(const RectInt&) const = default;
};

struct Ray {
  Vector3 Origin;
  Vector3 Direction = kForward;

  Vector3 PointAt(float distance) const { return Origin + Direction * distance; }
};

struct Plane {
  Vector3 Normal = kUp;
  Vector3 Point;

  // The distance along the ray to the plane; none when the ray runs parallel to it or away from it.
  std::optional<float> Raycast(const Ray& ray) const;
};

}  // namespace velmora
