#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Scope.h"
#include "core/framework/GameEventArgs.h"
#include "core/world/grid/RectF.h"
#include "engine/scene/Routine.h"

namespace velmora {

class Camera;
class SceneObject;

// Steers the camera of a map: in perspective over the world sea, or straight down on the city. It reads no input
// itself; the HUD turns touches into events. Before Init and after Destroy it moves nothing.
class WorldCamera : public Trackable {
 public:
  enum class State { Idle, Drag, DragInertia, Follow, Slide };

  // Locks the city camera against the player and puts it at the city's left edge.
  struct EAReadyUpCity : GameEventArgs<EAReadyUpCity> {};
  // Sweeps it across the city and unlocks it.
  struct EADoUpCityAni : GameEventArgs<EADoUpCityAni> {
    float duration = 0;
  };
  struct EARevertZoom : GameEventArgs<EARevertZoom> {};

  explicit WorldCamera(std::string name) : m_Name(std::move(name)) {}

  // A perspective world is centred on the origin; an orthographic one starts there.
  void Init(bool orthographic, Vector2 worldSize);
  void Destroy();
  void Update(float dt);
  // Only an enabled camera draws, and hears the HUD.
  void SetEnable(bool enable);
  bool Enable() const { return m_Enable; }
  void SetBackgroundColor(const Color& color);

  // Moving. All but MoveCameraTo keep the view inside the map.

  void SetPosition(Vector3 position, bool isNeedDoTween);
  // These two end a follow.
  void SetLookAtPos(const Vector3& lookAt, bool isNeedDoTween);
  void SetLookAtCell(Vector2Int cell, bool isNeedDoTween);
  // This one also ends a glide or a slide.
  void SetGuidePos(const Vector3& lookAt, bool isNeedDoTween);
  // Ignored during a drag.
  void FollowArmy(int64_t id);
  void StopFollow(bool canceled);
  void StopDragInertia();
  // A short push in a direction.
  void Slide(const Vector3& direction);
  void MoveCameraTo(const Vector3& position, float moveTime, Action callback = {});
  // Sways left, right and back.
  void SetGuideShake(Action callback);

  // Zoom: the distance to the point looked at, or half the height of an orthographic view.

  float GetLookDistance() const;
  void SetLookDistance(float distance);
  float GetOrthSize() const;
  void SetOrthSize(float size);

  // Tracked objects are announced with EAObjEnterScreen and EAObjOffScreen.

  void AddLookAtObject(int64_t id);
  void RemoveLookAtObject(int64_t id);
  bool IsLookObjectInScreen(int64_t id) const;
  // None for an object without a view.
  std::optional<Vector3> GetViewportPosition(int64_t objId) const;

  const Handle<Camera>& Cam() const { return m_Camera; }
  Ray ScreenPointToRay(Vector2 screenPoint) const;
  State CurrentState() const { return m_State; }
  int64_t FollowArmyId() const { return m_FollowArmyId; }
  const Quaternion& BillboardRotation() const { return m_BillboardRotation; }
  // The ground that a perspective camera sees, or will see when its tween ends.
  const RectF& ViewGroundRectInWorld() const { return m_ViewGroundRectInWorld; }
  const RectInt& ViewGroundRectInGrid() const { return m_ViewGroundRectInGrid; }
  const RectF& LookAtPosRange() const { return m_LookAtPosRange; }
  Vector2 LookAtPos() const { return m_ViewGroundRectInWorld.Center; }
  Vector2Int LookAtCell() const;

  // A drag that ends with a squared step above this, in pixels, is a quick flick.
  float QuicklyMoveSpped = 100;

 private:
  struct LookAtObj {
    int64_t ObjId = 0;
    bool IsOffScreen = true;
  };

  void Subscribe();
  float CalcLookDistance() const;
  float CalcDragSpeed() const;
  void RefreshOrthographicRange();
  Vector3 FrameGround(const Vector3& position);
  void SetLookAtPosImpl(const Vector3& lookAt, bool isNeedDoTween);
  void MoveBy(const Vector3& offset);
  void UpdateLookAtObj();

  void OnEvtDrag(Vector2 delta);
  void OnEvtDragEnd();
  void OnEvtZoom(float fingersCloser);
  void OnEvtZoomEnd();
  void OnStopQuicklyMoveState();
  void OnEvtReadyUpCity();
  void OnEvtMouseCtrl(const EADoUpCityAni& event);
  void RevertZoom();
  void SetQuicklyMoveState(bool quick);

  void UpdateDragInertia(float dt);
  void UpdateFollow();
  void UpdateSlide(float dt);
  Routine IEDoTiling(float duration);

  std::string m_Name;
  Handle<SceneObject> m_CameraGo;
  Handle<Camera> m_Camera;
  Color m_BackgroundColor = Color::Black();
  Quaternion m_BillboardRotation;
  bool m_Orthographic = false;
  float m_Y = 0;
  Vector2 m_WorldSize;

  bool m_Enable = false;
  Scope m_WhileEnabled;
  bool m_ActiveMouseCtrl = true;
  State m_State = State::Idle;
  // The city's level-up sweep, which sets the camera's place every frame until it ends.
  RoutineHandle m_Sweep;
  int64_t m_FollowArmyId = 0;
  // The last step of the drag, in pixels.
  Vector3 m_DragDelta;
  float m_InertiaRunTime = 0;
  float m_InertiaTotalTime = 0;
  bool m_IsQuicklyMoving = false;
  float m_SlideTime = 0;
  Vector3 m_SlideDirection;

  RectF m_ViewGroundRectInWorld;
  RectInt m_ViewGroundRectInGrid;
  RectF m_LookAtPosRange;
  std::vector<LookAtObj> m_LookAtObjectIds;
};

}  // namespace velmora
