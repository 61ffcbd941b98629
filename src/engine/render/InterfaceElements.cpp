/*
 * Holds one function pointer, set through KnowInterfaceElementsBy, and asks it about an object;
 * while the pointer is null, every object counts as no element.
 */
#include "engine/render/InterfaceElements.h"

#include "base/AppStatic.h"

namespace velmora {
namespace {

struct InterfaceElements {
  bool (*IsElement)(const SceneObject& object) = nullptr;
};

}  // namespace

bool IsInterfaceElement(const SceneObject& object) {
  const auto isElement = AppStatic<InterfaceElements>().IsElement;
  return isElement && isElement(object);
}

void KnowInterfaceElementsBy(bool (*isElement)(const SceneObject& object)) {
  AppStatic<InterfaceElements>().IsElement = isElement;
}

}  // namespace velmora
