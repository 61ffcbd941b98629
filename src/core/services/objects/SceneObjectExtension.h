#pragma once

#include "engine/scene/SceneObject.h"

namespace velmora {

namespace Utility {

// These ignore an object or component that is empty or gone.
inline void SetGameObjectActive(const Handle<SceneObject>& object, bool value) {
  if (object) object->SetActive(value);
}
inline void SetGameObjectActive(const Handle<Component>& component, bool value) {
  if (component) component->Object().SetActive(value);
}
inline bool IsGameObjectActive(const Handle<Component>& component) {
  return component && component->Object().ActiveSelf();
}

namespace UI {

// Puts the child at its new parent's origin, unrotated and in the parent's layer. Nothing happens when either is
// missing.
void AttachChild(const Handle<SceneObject>& parent, const Handle<SceneObject>& child, float scale = 1);

}  // namespace UI
}  // namespace Utility

namespace SceneObjectExtension {

// False for a template.
inline bool InScene(const SceneObject& object) { return static_cast<bool>(object.GetScene()); }

// Between the world and the plane of the sea.
inline Vector2 ToVector2(const Vector3& point) { return {point.x, point.z}; }
inline Vector3 ToVector3(const Vector2& point, float y = 0) { return {point.x, y, point.y}; }

// Turns the object, upright, towards a point of the sea's plane.
void LookAt2D(SceneObject& object, const Vector2& lookAtPoint2D);

enum Operation { kSet, kAdd };
enum Target { kPosition, kLocalPosition, kLocalScale };
enum Coordinate { kX, kY, kZ };

// Changes one coordinate of one of an object's vectors: `SetLocalPositionY(object, 20)`.
struct CoordinateChange {
  void operator()(const Handle<SceneObject>& object, float value) const;

  Operation Kind;
  Target Vector;
  Coordinate Index;
};

inline constexpr CoordinateChange SetPositionX{kSet, kPosition, kX};
inline constexpr CoordinateChange SetPositionY{kSet, kPosition, kY};
inline constexpr CoordinateChange SetPositionZ{kSet, kPosition, kZ};
inline constexpr CoordinateChange AddPositionX{kAdd, kPosition, kX};
inline constexpr CoordinateChange AddPositionY{kAdd, kPosition, kY};
inline constexpr CoordinateChange AddPositionZ{kAdd, kPosition, kZ};
inline constexpr CoordinateChange SetLocalPositionX{kSet, kLocalPosition, kX};
inline constexpr CoordinateChange SetLocalPositionY{kSet, kLocalPosition, kY};
inline constexpr CoordinateChange SetLocalPositionZ{kSet, kLocalPosition, kZ};
inline constexpr CoordinateChange AddLocalPositionX{kAdd, kLocalPosition, kX};
inline constexpr CoordinateChange AddLocalPositionY{kAdd, kLocalPosition, kY};
inline constexpr CoordinateChange AddLocalPositionZ{kAdd, kLocalPosition, kZ};
inline constexpr CoordinateChange SetLocalScaleX{kSet, kLocalScale, kX};
inline constexpr CoordinateChange SetLocalScaleY{kSet, kLocalScale, kY};
inline constexpr CoordinateChange SetLocalScaleZ{kSet, kLocalScale, kZ};
inline constexpr CoordinateChange AddLocalScaleX{kAdd, kLocalScale, kX};
inline constexpr CoordinateChange AddLocalScaleY{kAdd, kLocalScale, kY};
inline constexpr CoordinateChange AddLocalScaleZ{kAdd, kLocalScale, kZ};

}  // namespace SceneObjectExtension
}  // namespace velmora
