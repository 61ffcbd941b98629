/*
 * Drives the camera of a map scene, tilted in perspective or looking straight down in
 * orthographic. Input events arrive while it is enabled and set m_State; Update then carries out a
 * glide, a follow or a slide. Drag, follow, slide, zoom and sweep all move through SetPosition,
 * which keeps the view on the map, refreshes the view rectangles in perspective and reports
 * tracked objects that leave or enter the screen. Tweens of the position move the scene object
 * directly. The look distance comes from the height m_Y, so that has to be right before
 * SetPosition is called.
 */
#include "core/world/scene/WorldCamera.h"

#include <cmath>

#include "base/Log.h"
#include "core/framework/CLientCoreModelManager.h"
#include "core/framework/ClientCoreUserModel.h"
#include "core/world/events/SceneEvents.h"
#include "core/world/events/WorldEvents.h"
#include "core/world/grid/WorldGrid.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "core/world/scenery/WorldSpaceUI.h"
#include "core/world/view/ArmyView.h"
#include "core/world/view/WorldObjectView.h"
#include "core/world/view/WorldObjectViewMgr.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"

namespace velmora {
namespace {

constexpr float Pitch = 45;
// The sine of Pitch, by which height and look distance are converted; the two must change
// together.
constexpr float kSinPitch = 0.70710677f;
constexpr float FOV = 30;
constexpr uint32_t kCullingMask = Layers::Mask(0) | Layers::Mask(8);

// A pinch may go in as far as the first minimum, and springs back to the second.
constexpr float DefaultD = 14, MinD0 = 9, MinD = 9.5f, MaxD = 14;
constexpr float DefaultOrthSize = 15.4f, MinOrthSize0 = 10, MinOrthSize = 11, MaxOrthSize = 15.4f;
// For each pixel by which the fingers close, and for each second of springing back.
constexpr float ZoomFactor = 0.05f, OrthSizeFactor = 0.05f;
constexpr float SpringBackDSpeed = 10, SpringBackOrthSizeSpeed = 10;

// A glide lasts a second for this many pixels of the drag's last step.
constexpr float InertiaDeceleration = 30;
constexpr float kSmallestSqrFlick = 0.01f;
constexpr float kMoveSeconds = 0.5f;
constexpr float kSlideSeconds = 0.3f;
constexpr float kSlideSpeed = 2;

float Tan(float degrees) { return std::tan(glm::radians(degrees)); }

}  // namespace

void WorldCamera::Init(bool orthographic, Vector2 worldSize) {
  // The object does not exist yet, so this only sets the flag and subscribes.
  SetEnable(true);
  m_WorldSize = worldSize;
  m_Orthographic = orthographic;
  m_Y = DefaultD * kSinPitch;

  m_CameraGo = SceneObject::Create(m_Name);
  m_CameraGo->SetTag(Camera::kMainTag);
  m_CameraGo->SetLocalPosition({0, m_Y, 0});
  m_CameraGo->SetLocalEulerAngles({orthographic ? 90 : Pitch, 0, 0});
  m_Camera = m_CameraGo->AddComponent<Camera>();
  m_Camera->CullingMask = kCullingMask;
  m_Camera->BackgroundColor = m_BackgroundColor;
  m_Camera->Orthographic = orthographic;
  m_Camera->FieldOfView = FOV;
  if (orthographic) m_Camera->OrthographicSize = std::min(DefaultOrthSize, worldSize.y * 0.5f);
  m_BillboardRotation = orthographic ? Quaternion() : LookRotation(-m_CameraGo->Forward(), m_CameraGo->Up());

  m_FollowArmyId = 0;
  m_State = State::Idle;
  m_InertiaRunTime = 0;
  // The ratio is 1 at distance 9.5 and about 0.68 at the starting distance of 14.
  WorldSpaceUI::ScaleRatio() = MinD / GetLookDistance();
}

void WorldCamera::Destroy() {
  SetEnable(false);
  // Its tweens, and a sweep that would have lifted the lock, go with it.
  if (m_CameraGo) m_CameraGo->Destroy();
  m_State = State::Idle;
  m_ActiveMouseCtrl = true;
  m_IsQuicklyMoving = false;
  m_LookAtObjectIds.clear();
}

void WorldCamera::SetEnable(bool enable) {
  if (m_CameraGo) m_CameraGo->SetActive(enable);
  // The object is switched on every call, but the subscriptions only on a change, so repeated
  // calls do not double them.
  if (std::exchange(m_Enable, enable) == enable) return;
  enable ? Subscribe() : m_WhileEnabled.End();
}

void WorldCamera::Subscribe() {
  using Events = WorldEvents;
  Scope& scope = m_WhileEnabled;
  scope.Subscribe<Events::EASLGMainDragEvent>(
      this, [this](const Events::EASLGMainDragEvent& event) { OnEvtDrag(event.EventData.Delta); });
  scope.Subscribe<Events::EASLGDragEndEvent>(this, &WorldCamera::OnEvtDragEnd);
  scope.Subscribe<Events::EASLgMainScaleEvent>(
      this, [this](const Events::EASLgMainScaleEvent& event) { OnEvtZoom(event.Scale); });
  scope.Subscribe<Events::EASLgMainScaleEndEvent>(this, &WorldCamera::OnEvtZoomEnd);
  // A touch holds the sea still, so that a fleet being followed does not carry the cell off from under the finger.
  scope.Subscribe<Events::EASLGMainClickDownEvent>(this, [this](const Events::EASLGMainClickDownEvent&) {
    OnStopQuicklyMoveState();
    StopFollow(true);
  });
  scope.Subscribe<Events::EAStopQuicklyMoveState>(this, &WorldCamera::OnStopQuicklyMoveState);
  scope.Subscribe<EADoUpCityAni>(this, &WorldCamera::OnEvtMouseCtrl);
  scope.Subscribe<EAReadyUpCity>(this, &WorldCamera::OnEvtReadyUpCity);
  scope.Subscribe<EARevertZoom>(this, &WorldCamera::RevertZoom);
}

void WorldCamera::SetBackgroundColor(const Color& color) {
  m_BackgroundColor = color;
  if (m_Camera) m_Camera->BackgroundColor = color;
}

void WorldCamera::Update(float dt) {
  if (!m_Camera) return;
  switch (m_State) {
    case State::DragInertia: return UpdateDragInertia(dt);
    case State::Follow: return UpdateFollow();
    case State::Slide: return UpdateSlide(dt);
    case State::Idle:
    case State::Drag: return;
  }
}

void WorldCamera::SetPosition(Vector3 position, bool isNeedDoTween) {
  if (!m_Camera) return;
  if (m_Orthographic) {
    RefreshOrthographicRange();
    m_LookAtPosRange.Clamp(position);
  } else {
    position = FrameGround(position);
    EACameraMove::Fire();
  }
  if (isNeedDoTween) {
    MoveCameraTo(position, kMoveSeconds);
  } else {
    m_CameraGo->SetLocalPosition(position);
  }
  UpdateLookAtObj();
}

void WorldCamera::RefreshOrthographicRange() {
  // Looking straight down, the camera's own x and z are the middle of the view, which must stay
  // half a view from the edges. With size 15.4 and aspect 2 half a view is 30.8 by 15.4, so x
  // starts at 30.8.
  const Vector2 halfView(GetOrthSize() * Screen::Aspect(), GetOrthSize());
  m_LookAtPosRange = RectF(halfView.x, halfView.y, m_WorldSize.x - halfView.x, m_WorldSize.y - halfView.y);
}

// Works out the ground seen from a position, and returns the nearest position that sees nothing beyond the map.
Vector3 WorldCamera::FrameGround(const Vector3& position) {
  const float distance = CalcLookDistance();
  // Width is taken at the look-at point, depth from where the lower and upper edges of the view
  // meet the ground, 60 and 30 degrees below the horizon. At distance 14 and aspect 2 that is
  // about 15 by 9.9 x (1.732 - 0.577) = 11.4.
  const Vector2 seen(distance * Tan(FOV / 2) * Screen::Aspect() * 2,
                     position.y * (Tan(90 - (Pitch - FOV / 2)) - Tan(90 - (Pitch + FOV / 2))));
  m_LookAtPosRange = RectF(Vector2(), m_WorldSize - seen);

  const Vector3 sight = m_CameraGo->Forward() * distance;
  Vector3 lookAt = position + sight;
  const bool wasOutside = m_LookAtPosRange.Clamp(lookAt);

  m_ViewGroundRectInWorld = RectF(Vector2(lookAt.x, lookAt.z), seen);
  // One more than the whole units, for the cells cut by the edges: 15 by 11.4 gives 16 by 12, and
  // a corner 8 and 6 cells from the middle.
  const Vector2Int cells(ToInt(seen.x) + 1, ToInt(seen.y) + 1);
  const Vector2Int corner = WorldGrid::WorldToGrid(lookAt) - cells / 2;
  m_ViewGroundRectInGrid = {corner.x, corner.y, cells.x, cells.y};
  return wasOutside ? lookAt - sight : position;
}

void WorldCamera::MoveBy(const Vector3& offset) { SetPosition(m_CameraGo->LocalPosition() + offset, false); }

void WorldCamera::SetLookAtPosImpl(const Vector3& lookAt, bool isNeedDoTween) {
  if (!m_Camera) return;
  // Steps back along the line of sight: for the origin at distance 14 the camera stands at height
  // 9.9 and 9.9 behind. In orthographic the distance is 1 and straight down, so x and z stay those
  // of the target.
  const Vector3 position = lookAt - m_CameraGo->Forward() * CalcLookDistance();
  SetPosition({position.x, m_Y, position.z}, isNeedDoTween);
}

// A camera sent to a target (a task's Go centring a building) stays there: a sweep still running would drag it away
// every frame and end at the city's edge. The sweep's end gives the player the camera back, and so does its stop.
void WorldCamera::SetLookAtPos(const Vector3& lookAt, bool isNeedDoTween) {
  if (m_Sweep.IsRunning()) {
    m_Sweep.Stop();
    m_ActiveMouseCtrl = true;
  }
  SetLookAtPosImpl(lookAt, isNeedDoTween);
  // UpdateFollow uses SetLookAtPosImpl instead, as this would end the follow on its first frame.
  StopFollow(true);
}

void WorldCamera::SetLookAtCell(Vector2Int cell, bool isNeedDoTween) {
  SetLookAtPos(WorldGrid::GridToWorld(cell), isNeedDoTween);
}

void WorldCamera::SetGuidePos(const Vector3& lookAt, bool isNeedDoTween) {
  m_InertiaTotalTime = 0;
  m_IsQuicklyMoving = false;
  SetLookAtPos(lookAt, isNeedDoTween);
  // SetLookAtPos ends only a sweep and a follow; a drag, glide or slide ends here.
  m_State = State::Idle;
}

void WorldCamera::FollowArmy(int64_t id) {
  // The finger wins over a follow that is asked for during a drag.
  if (m_State == State::Drag) return;
  m_State = State::Follow;
  m_FollowArmyId = id;
}

void WorldCamera::StopFollow(bool canceled) {
  if (m_State != State::Follow) return;
  m_State = State::Idle;
  if (canceled) m_FollowArmyId = 0;
}

void WorldCamera::UpdateFollow() {
  if (m_FollowArmyId <= 0) return StopFollow(true);
  if (const auto army = SceneManager::World().Objects().FindArmy(m_FollowArmyId, false)) {
    SetLookAtPosImpl(army->PosInWorld(), false);
  } else {
    // A fleet whose view is not found ends the follow, but its id is kept.
    StopFollow(false);
  }
}

void WorldCamera::Slide(const Vector3& direction) {
  m_State = State::Slide;
  m_SlideTime = kSlideSeconds;
  m_SlideDirection = direction;
}

void WorldCamera::UpdateSlide(float dt) {
  // Over 0.3 s a direction of length 1 moves the camera about 0.6 units.
  MoveBy(m_SlideDirection * kSlideSpeed * dt);
  m_SlideTime -= dt;
  if (m_SlideTime <= 0) m_State = State::Idle;
}

void WorldCamera::MoveCameraTo(const Vector3& position, float moveTime, Action callback) {
  if (!m_Camera) return;
  Tweens::LocalMove(m_CameraGo, position, moveTime).SetEase(Ease::OutCubic).OnComplete(std::move(callback));
}

void WorldCamera::SetGuideShake(Action callback) {
  if (!m_Camera) return;
  // The targets are absolute, so the camera ends where it began. The middle leg is twice as long
  // in way and time: 1 left in 2 s, 2 right in 4 s, 1 back in 2 s.
  const Vector3 origin = m_CameraGo->LocalPosition();
  const auto swayTo = [&](float offset, float seconds) {
    return Tweens::LocalMove(m_CameraGo, origin + kRight * offset, seconds).SetEase(Ease::OutCubic);
  };
  Tweens::Sequence(*m_CameraGo)
      .Append(swayTo(-1, 2))
      .Append(swayTo(1, 4))
      .Append(swayTo(0, 2))
      .OnComplete(std::move(callback));
}

void WorldCamera::OnEvtDrag(Vector2 delta) {
  if (!m_Camera || !m_ActiveMouseCtrl) return;
  // Negated, so that the ground goes along with the finger; screen y becomes world z.
  m_DragDelta = {-delta.x, 0, -delta.y};
  MoveBy(m_DragDelta * CalcDragSpeed());
  // Before the state changes, as StopFollow does nothing outside Follow and the fleet's id would
  // remain.
  StopFollow(true);
  m_State = State::Drag;
}

void WorldCamera::OnEvtDragEnd() {
  const float sqrStep = SqrLength(m_DragDelta);
  // A drag that was ignored must not set the camera gliding with the step of an earlier one.
  if (sqrStep <= kSmallestSqrFlick || !m_ActiveMouseCtrl) {
    m_State = State::Idle;
    return;
  }
  m_State = State::DragInertia;
  m_InertiaRunTime = 0;
  // A step of 30 pixels glides for 1 s and one of 15 for 0.5 s. The threshold above keeps this
  // over zero, and UpdateDragInertia divides by it.
  m_InertiaTotalTime = std::sqrt(sqrStep) / InertiaDeceleration;
  SetQuicklyMoveState(sqrStep > QuicklyMoveSpped);
}

void WorldCamera::UpdateDragInertia(float dt) {
  m_InertiaRunTime += dt;
  if (m_InertiaRunTime > m_InertiaTotalTime) {
    // With the time capped at the total, the factor below becomes zero and not negative, so the
    // last step does not go backwards.
    m_InertiaRunTime = m_InertiaTotalTime;
    OnStopQuicklyMoveState();
  }
  MoveBy(m_DragDelta * (1 - m_InertiaRunTime / m_InertiaTotalTime) * CalcDragSpeed());
}

void WorldCamera::StopDragInertia() {
  if (m_State == State::DragInertia) m_State = State::Idle;
}

void WorldCamera::OnStopQuicklyMoveState() {
  if (m_State != State::DragInertia) return;
  m_State = State::Idle;
  SetQuicklyMoveState(false);
}

void WorldCamera::SetQuicklyMoveState(bool quick) {
  if (std::exchange(m_IsQuicklyMoving, quick) == quick) return;
  // The flag changes in whichever scene is current, but it is announced only in the world.
  if (SceneManager::SceneType() == GameSceneType::World) EACameraQuicklyMoveStateChange::Fire(quick);
}

// World units for each pixel of a drag.
float WorldCamera::CalcDragSpeed() const {
  // In perspective at height 9.9, on a screen 1080 pixels high, 2 x 9.9 x 0.268 / 1080 gives about
  // 0.0049.
  const float halfView = m_Orthographic ? GetOrthSize() : std::abs(m_Y) * Tan(FOV / 2);
  return 2 * halfView / static_cast<float>(Screen::Height());
}

float WorldCamera::GetLookDistance() const { return m_Y / kSinPitch; }

float WorldCamera::CalcLookDistance() const { return m_Orthographic ? 1 : std::abs(GetLookDistance()); }

void WorldCamera::SetLookDistance(float distance) {
  if (!m_Camera) return;
  const Vector3 forward = m_CameraGo->Forward();
  // The ground point in the middle of the view stays put while the camera moves along its line of
  // sight, unless the map's edge pushes it.
  const Vector3 ground = m_CameraGo->LocalPosition() + forward * GetLookDistance();
  const Vector3 position = ground - forward * Clamp(distance, MinD0, MaxD);
  // Set first, because FrameGround works out the view from the look distance, which comes from
  // m_Y.
  m_Y = position.y;
  SetPosition(position, false);
  WorldSpaceUI::ScaleRatio() = MinD / GetLookDistance();
}

float WorldCamera::GetOrthSize() const { return m_Camera ? m_Camera->OrthographicSize : 0; }

void WorldCamera::SetOrthSize(float size) {
  if (!m_Camera) return;
  // Bounded by the map's height as well: a map 24 high allows at most 12, not 15.4.
  m_Camera->OrthographicSize = Clamp(size, MinOrthSize0, std::min(MaxOrthSize, m_WorldSize.y * 0.5f));
  // A wider view may now reach over the edge, so an empty move clamps the position again.
  MoveBy({});
}

// The clamp in SetOrthSize turns this into the widest view allowed.
void WorldCamera::RevertZoom() { SetOrthSize(std::numeric_limits<float>::max()); }

void WorldCamera::OnEvtZoom(float fingersCloser) {
  if (!m_ActiveMouseCtrl) return;
  if (m_Orthographic) {
    SetOrthSize(GetOrthSize() + fingersCloser * OrthSizeFactor);
  } else {
    SetLookDistance(GetLookDistance() + fingersCloser * ZoomFactor);
  }
}

void WorldCamera::OnEvtZoomEnd() {
  const float zoom = m_Orthographic ? GetOrthSize() : GetLookDistance();
  const float rest = m_Orthographic ? MinOrthSize : MinD;
  if (!m_Camera || zoom >= rest) return;
  // From 9 back to 9.5 takes 0.05 s, and in orthographic from 10 to 11 takes 0.1 s.
  const float seconds = (rest - zoom) / (m_Orthographic ? SpringBackOrthSizeSpeed : SpringBackDSpeed);
  const auto setZoom = [this](float value) { m_Orthographic ? SetOrthSize(value) : SetLookDistance(value); };
  Tweens::Value(*m_CameraGo, zoom, rest, seconds, setZoom).SetEase(Ease::InExpo).In(*this);
}

void WorldCamera::OnEvtReadyUpCity() {
  if (!m_Camera) return;
  // Drags and pinches stay locked until EADoUpCityAni comes and its sweep ends, or comes without a
  // duration.
  m_ActiveMouseCtrl = false;
  RefreshOrthographicRange();
  SetPosition({m_LookAtPosRange.Min.x, m_CameraGo->LocalPosition().y, 0}, false);
}

void WorldCamera::OnEvtMouseCtrl(const EADoUpCityAni& event) {
  if (m_Camera && event.duration > 0) {
    m_Sweep.Stop();
    m_Sweep = StartRoutine(*m_CameraGo, IEDoTiling(event.duration));
  } else {
    m_ActiveMouseCtrl = true;
  }
}

// Along the city's lower edge, and at the end to the middle of its right edge. SetPosition's clamp does the rest.
Routine WorldCamera::IEDoTiling(float duration) {
  RefreshOrthographicRange();
  // A copy, since each SetPosition refreshes the member.
  const RectF range = m_LookAtPosRange;
  const float height = m_CameraGo->LocalPosition().y;
  for (float timer = 0; timer < duration;) {
    // By time passed, not by frames: 1 s into a sweep of 3 s over a width of 30 the camera is 10
    // from the left end.
    SetPosition({range.Min.x + timer * range.Size.x / duration, height, 0}, false);
    timer += Time::Delta();
    co_await NextFrame();
  }
  m_ActiveMouseCtrl = true;
  SetPosition({range.Max.x + range.Size.x / 2, height, range.Center.y}, false);
}

void WorldCamera::AddLookAtObject(int64_t id) {
  // Adding an id twice keeps one entry, so its events do not fire twice.
  if (std::ranges::count(m_LookAtObjectIds, id, &LookAtObj::ObjId) > 0) return;
  m_LookAtObjectIds.push_back({id});
  UpdateLookAtObj();
}

void WorldCamera::RemoveLookAtObject(int64_t id) {
  std::erase_if(m_LookAtObjectIds, [id](const LookAtObj& tracked) { return tracked.ObjId == id; });
}

bool WorldCamera::IsLookObjectInScreen(int64_t id) const {
  const auto tracked = std::ranges::find(m_LookAtObjectIds, id, &LookAtObj::ObjId);
  return tracked != m_LookAtObjectIds.end() && !tracked->IsOffScreen;
}

std::optional<Vector3> WorldCamera::GetViewportPosition(int64_t objId) const {
  if (!m_Camera) return std::nullopt;
  const auto& user = *CLientCoreModelManager::Get<ClientCoreUserModel>();
  // The player's own city comes from the user model, so it is found even when the sea holds no
  // view of it.
  if (objId == user.ObjId()) return m_Camera->WorldToViewportPoint(user.WorldPos);
  const auto view = SceneManager::World().FindWorldObj(objId);
  return view ? std::optional(m_Camera->WorldToViewportPoint(view->PosInWorld)) : std::nullopt;
}

void WorldCamera::UpdateLookAtObj() {
  for (LookAtObj& tracked : m_LookAtObjectIds) {
    const auto viewport = GetViewportPosition(tracked.ObjId);
    // An object without a position keeps its last state.
    if (!viewport) continue;
    const bool isOnScreen = viewport->x > 0 && viewport->x < 1 && viewport->y > 0 && viewport->y < 1;
    // Stores the new state and gives back the old, so that the enter event and the log lines come
    // on a change only.
    const bool wasOnScreen = !std::exchange(tracked.IsOffScreen, !isOnScreen);
    if (!isOnScreen) {
      // On every move, so that the HUD's pointer can follow.
      const Vector3 screenPos = m_Camera->ViewportToScreenPoint(*viewport);
      EAObjOffScreen::Fire(tracked.ObjId, screenPos);
      if (wasOnScreen) {
        const std::string place = Format("({0:F1}, {1:F1}, {2:F1})", screenPos.x, screenPos.y, screenPos.z);
        Log::Info("Object {0} off screen. pos = {1}", tracked.ObjId, place);
      }
    } else if (!wasOnScreen) {
      EAObjEnterScreen::Fire(tracked.ObjId);
      Log::Info("Object {0} enter screen.", tracked.ObjId);
    }
  }
}

Ray WorldCamera::ScreenPointToRay(Vector2 screenPoint) const {
  return m_Camera ? m_Camera->ScreenPointToRay(screenPoint) : Ray();
}

Vector2Int WorldCamera::LookAtCell() const { return WorldGrid::WorldToGrid(LookAtPos()); }

}  // namespace velmora
