#pragma once

namespace velmora {

class SceneObject;

// Whether the object is an element of the interface, with a rectangle of its own. The interface lies above the
// drawing, so it says how to tell (KnowInterfaceElementsBy) as its first rectangle is attached; until then nothing is.
bool IsInterfaceElement(const SceneObject& object);
void KnowInterfaceElementsBy(bool (*isElement)(const SceneObject& object));

}  // namespace velmora
