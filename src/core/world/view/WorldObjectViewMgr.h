#pragma once

#include <optional>
#include <vector>

#include "base/OrderedMap.h"
#include "base/Scope.h"
#include "core/world/model/HoledOrderedMap.h"
#include "engine/scene/Math.h"

namespace velmora {

class ArmyView;
class ManorView;
class ModelEntity;
class SceneObject;
class ViewEntity;
class WorldObject;
class WorldObjectView;

// Keeps the views of what is on the sea in step with the world model, whichever scene is shown.
class WorldObjectViewMgr : public Trackable {
 public:
  bool Init();
  void Update(float dt);
  // After the camera has moved for the frame: ships are placed, and what moves on a view is seen to, only within a
  // view's length of the camera's view, so that the camera never outruns them.
  void FollowView();
  void SetVisible(bool visible);
  void Destroy();

  // Empty when there is no object, or it cannot be shown.
  Ref<WorldObjectView> CreateObject(const Ref<WorldObject>& m);
  Ref<WorldObjectView> Find(int64_t id) const;
  void AddArmy(const Ref<ModelEntity>& m, bool isAddArmyIcon);
  Ref<ArmyView> FindArmy(int64_t id, bool logError) const;
  Ref<ArmyView> RayCastArmy(const Ray& ray) const;
  // The player's own city wins over whatever else is hit.
  Ref<WorldObjectView> RayCastObject(const Ray& ray) const;
  // The player's own city, while it is shown.
  Ref<WorldObjectView> UserCity() const;

  void RefreshManor(int64_t ownerId);
  void RemoveManor(int64_t ownerId);

  // The root of the widgets that follow points of the world, in the UI group "hud".
  const Handle<SceneObject>& HUDRootTrans() const { return m_HUDRootGO; }
  // Of objects and fleets, with those that wait for their release.
  size_t ViewCount() const { return m_Objs.size() + m_Armies.size() + m_RemvedObjs.size(); }

 private:
  template <class Event, class Handler>
  void On(Handler handler);
  void FollowObjects();
  void FollowArmies();
  void FollowManors();

  void OnEvtAddObj(int64_t id);
  void OnEvtObjRefilled(int64_t id);
  void OnEvtRemoveObj(int64_t id);
  void ReleaseObject(int64_t id);
  void OnEvtRemoveArmy(int64_t id);
  void OnEvtMarchStart(int64_t id);
  void OnEvtMarchArrive(int queueIndex);
  void OnEvtArmyKillMonster(int64_t armyId, int64_t gridId, int result);
  void OnEvtLeagueChange();
  void OnEvtCityRebirth();
  void OnOBServerMove(const std::vector<int>& areas, int tileCountY, int tileSize);
  void Retire(const Ref<ViewEntity>& view);

  Handle<SceneObject> m_ObjsRootGo;
  Handle<SceneObject> m_ArmyRootGo;
  Handle<SceneObject> m_HUDRootGO;
  HoledOrderedMap<int64_t, Ref<WorldObjectView>> m_Objs;
  HoledOrderedMap<int64_t, Ref<ArmyView>> m_Armies;
  OrderedMap<int64_t, Ref<ManorView>> m_Manors;
  // Removed while they were loading or dying.
  std::vector<Ref<ViewEntity>> m_RemvedObjs;
  Scope m_Subscriptions;
};

}  // namespace velmora
