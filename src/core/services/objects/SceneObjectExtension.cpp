/*
 * Implements the helpers that attach a child, turn an object in the sea's plane and change one
 * coordinate of a vector. Each works directly on the object it is given and keeps no state.
 */
#include "core/services/objects/SceneObjectExtension.h"

namespace velmora {

void Utility::UI::AttachChild(const Handle<SceneObject>& parent, const Handle<SceneObject>& child, float scale) {
  if (!parent || !child) return;
  child->SetParent(parent, false);
  child->SetLocalPosition({});
  child->SetLocalRotation({});
  child->SetLocalScale(scale);
  child->SetLayerRecursively(parent->Layer());
}

namespace SceneObjectExtension {

void LookAt2D(SceneObject& object, const Vector2& lookAtPoint2D) {
  const Vector2 direction = lookAtPoint2D - ToVector2(object.Position());
  // The height difference is dropped, which keeps the object upright. At the point itself there is
  // no direction, so the rotation stays.
  if (SqrLength(direction) > 0) object.SetRotation(LookRotation(ToVector3(direction)));
}

// Reads the whole vector, changes one component and writes it back. With y at 5 and a value of 20,
// kAdd gives 25 and kSet gives 20. The handle must hold an object.
void CoordinateChange::operator()(const Handle<SceneObject>& object, float value) const {
  const auto changed = [&](Vector3 vector) {
    vector[Index] = Kind == kAdd ? vector[Index] + value : value;
    return vector;
  };
  switch (Vector) {
    case kPosition: return object->SetPosition(changed(object->Position()));
    case kLocalPosition: return object->SetLocalPosition(changed(object->LocalPosition()));
    case kLocalScale: return object->SetLocalScale(changed(object->LocalScale()));
  }
}

}  // namespace SceneObjectExtension
}  // namespace velmora
