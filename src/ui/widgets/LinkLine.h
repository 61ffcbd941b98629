#pragma once

#include "base/Enum.h"
#include "engine/scene/SceneObject.h"

namespace velmora {

class Prefab;

// A connector between the nodes of a tree that stands on a grid. It can be set up before its object has loaded.
class LinkLine : public Trackable {
 public:
  VELMORA_NESTED_ENUM(Type, UP, Down, Left, Right, LeftUp, LeftDown, RightUp, RightDown, Num);

  // `gridsize` is the distance between the centres of neighbouring nodes.
  LinkLine(Handle<SceneObject> parent, float gridsize);

  void Setup(Type type, bool open);
  void Disable();
  void Destory();

 private:
  void Attach(const Ref<Prefab>& prefab);
  void Refresh() const;

  Handle<SceneObject> m_Parent;
  Handle<SceneObject> m_Object;
  float m_GridLength;
  Type m_Type = Type::UP;
  bool m_IsOpen = false;
  bool m_IsShown = true;
};

}  // namespace velmora
