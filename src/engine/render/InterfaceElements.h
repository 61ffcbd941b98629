#pragma once

namespace velmora {

class SceneObject;

// Whether the object is an element of the interface, with a rectangle of its own. The interface lies above the
// drawing, so the engine's composition root answers it (engine/app/Composition.cpp).
bool IsInterfaceElement(const SceneObject& object);

}  // namespace velmora
