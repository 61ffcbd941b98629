/*
 * Implements the rotation, colour and ray functions of the engine's geometry. The rotation
 * builders normalise their directions first, and a zero result tells them to return identity or to
 * choose another axis. Angles are radians only inside the functions.
 */
#include "engine/scene/Math.h"

#include <charconv>
#include <cmath>

namespace velmora {
namespace {

constexpr float kEpsilon = 1e-6f;

float WrapDegrees(float degrees) {
  const float wrapped = degrees - std::floor(degrees / 360) * 360;
  // Rounding noise just below a full turn counts as none: -0.0001 wraps to 359.9999 and gives 0.
  return wrapped > 359.9995f ? 0 : wrapped;
}

template <class Vector>
Vector NormalizedOrZero(const Vector& v) {
  const float length = glm::length(v);
  return length > kEpsilon ? v / length : Vector(0);
}

}  // namespace

Vector2 Normalized(const Vector2& v) { return NormalizedOrZero(v); }
Vector3 Normalized(const Vector3& v) { return NormalizedOrZero(v); }

Quaternion Euler(const Vector3& degrees) {
  const Vector3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, kUp) * glm::angleAxis(angles.x, kRight) * glm::angleAxis(angles.z, kForward);
}

Vector3 EulerAnglesOf(const Quaternion& rotation) {
  const glm::mat3 m = glm::mat3_cast(rotation);
  const float cosPitch = std::hypot(m[2].x, m[2].z);
  // Pitch stays within 90 degrees of level, so a rotation can come back as other angles than it
  // was made from: (100, 0, 0) returns as (80, 180, 180).
  Vector3 angles(std::atan2(-m[2].y, cosPitch), 0, 0);
  if (cosPitch > 1e-4f) {
    angles.y = std::atan2(m[2].x, m[2].z);
    angles.z = std::atan2(m[0].y, m[1].y);
  } else {
    // Looking straight up or down, yaw and roll turn about the same axis; yaw takes all of it.
    angles.y = std::atan2(-m[0].z, m[0].x);
  }
  angles = glm::degrees(angles);
  return {WrapDegrees(angles.x), WrapDegrees(angles.y), WrapDegrees(angles.z)};
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
  const Vector3 z = Normalized(forward);
  if (z == Vector3(0)) return {};
  Vector3 x = Normalized(glm::cross(up, z));
  // With forward along up the cross product vanishes. Right is then the part of X across forward,
  // or comes from kUp when forward lies too near X; looking straight up keeps it at +X.
  if (x == Vector3(0)) x = std::abs(z.x) < 0.5f ? Normalized(kRight - z * z.x) : Normalized(glm::cross(kUp, z));
  return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
  const Vector3 a = Normalized(from);
  const Vector3 b = Normalized(to);
  if (a == Vector3(0) || b == Vector3(0)) return {};
  const float cosine = glm::dot(a, b);
  // For opposite directions the formula below shrinks to a zero quaternion, so a half turn about a
  // perpendicular axis replaces it.
  if (cosine < -0.99999f) {
    Vector3 axis = Normalized(kForward - a * a.z);
    if (axis == Vector3(0)) axis = Normalized(kUp - a * a.y);
    return glm::angleAxis(glm::pi<float>(), axis);
  }
  const Vector3 axis = glm::cross(a, b);
  // Normalising halves the angle as a quaternion needs: from X to Y, (1, 0, 0, 1) becomes 90
  // degrees about Z.
  return glm::normalize(Quaternion(1 + cosine, axis.x, axis.y, axis.z));
}

float DeltaAngle(float from, float to) {
  const float turn = WrapDegrees(to - from);
  return turn > 180 ? turn - 360 : turn;
}

std::optional<Color> Color::FromHex(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

  const size_t digits = text.size() > 4 ? 2 : 1;
  std::array<int, 4> channels{0, 0, 0, 255};
  for (size_t i = 0; i * digits < text.size(); ++i) {
    const char* first = text.data() + i * digits;
    unsigned value = 0;
    if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
    // A single digit is doubled: 8 becomes 8 * 17 = 136, which is 0x88.
    channels[i] = static_cast<int>(digits == 1 ? value * 17 : value);
  }
  return FromBytes(channels[0], channels[1], channels[2], channels[3]);
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
  const float approach = glm::dot(ray.Direction, Normal);
  if (std::abs(approach) < kEpsilon) return std::nullopt;
  const float distance = glm::dot(Point - ray.Origin, Normal) / approach;
  // An origin on the plane itself gives no hit either.
  if (distance <= 0) return std::nullopt;
  return distance;
}

}  // namespace velmora
