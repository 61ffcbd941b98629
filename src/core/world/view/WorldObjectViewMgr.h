#pragma once

#include <optional>

#include "base/OrderedMap.h"
#include "base/Scope.h"
#include "engine/scene/Math.h"

namespace velmora {

class ManorView;
class SceneObject;

// Keeps the views of what is on the sea in step with the world model.
// TODO: the views of objects and fleets, and World::FindWorldObj over them. Until they exist, nothing is picked and
// nothing has a position.
class WorldObjectViewMgr : public Trackable {
 public:
  bool Init();
  void Update(float /*dt*/) {}
  void SetVisible(bool visible);
  void Destroy();

  // For the scene and its camera: the id of the view under a ray, and where a view stands.
  std::optional<int64_t> PickArmy(const Ray&) const { return std::nullopt; }
  std::optional<int64_t> PickObject(const Ray&) const { return std::nullopt; }
  std::optional<Vector3> ArmyPosition(int64_t) const { return std::nullopt; }
  std::optional<Vector3> ObjectPosition(int64_t) const { return std::nullopt; }

  void RefreshManor(int64_t ownerId);
  void RemoveManor(int64_t ownerId);

  // The root of the widgets that follow points of the world, in the UI group "hud".
  const Handle<SceneObject>& HUDRootTrans() const { return m_HUDRootGO; }

 private:
  Handle<SceneObject> m_ObjsRootGo;
  Handle<SceneObject> m_ArmyRootGo;
  Handle<SceneObject> m_HUDRootGO;
  OrderedMap<int64_t, Ref<ManorView>> m_Manors;
  Scope m_Subscriptions;
};

}  // namespace velmora
