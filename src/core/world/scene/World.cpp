/*
 * Runs the sea scene from loading to teardown and sorts taps into fleets, objects and empty cells.
 * Init connects the parts to the camera and hides them; Enter shows them and aims the camera, and
 * Leave hides them again. OnClick lets HandleArmyTap answer a tap on a fleet at once, while the
 * event for an object or a cell is kept in m_DelayFireEvent until a timer calls DelayFireEvent.
 * Leave and Destroy drop an event that is still waiting.
 */
#include "core/world/scene/World.h"

#include "base/Log.h"
#include "core/framework/CLientCoreModelManager.h"
#include "core/framework/ClientCoreUserModel.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/services/objects/PrefabPool.h"
#include "core/world/events/SceneEvents.h"
#include "core/world/events/WorldEvents.h"
#include "core/world/grid/Navigator.h"
#include "core/world/model/McArmy.h"
#include "core/world/model/UserArmyQueue.h"
#include "core/world/model/World.h"
#include "core/world/model/WorldObserver.h"
#include "core/world/scenery/WorldView.h"
#include "core/world/view/ArmyView.h"
#include "core/world/view/WorldObjectView.h"
#include "core/world/view/WorldObjectViewMgr.h"
#include "data/IdUtil.h"

namespace velmora {
namespace {

// The marker shows at once; the pop-up waits this long in case the player taps again.
constexpr float kTapDelay = 0.5f;

int64_t UserCityId() { return CLientCoreModelManager::Get<ClientCoreUserModel>()->ObjId(); }

}  // namespace

World::World()
    : m_View(std::make_unique<WorldView>()),
      m_Observer(std::make_unique<WorldObserver>()),
      m_Objects(std::make_unique<WorldObjectViewMgr>()) {}

World::~World() = default;

void World::LoadData() {
  m_View->LoadData();
  m_Data.Load();
  Navigator::Init(WorldGrid::WorldSize, WorldGrid::CellSize, false);
}

bool World::IsLoadDataComplete() {
  return m_View->IsLoadDataComplete() && m_Data.IsLoaded() && Navigator::IsLoadComplete();
}

void World::LoadRes() { m_View->LoadRes(); }

bool World::IsLoadResComplete() { return m_View->IsLoadResComplete(); }

void World::Init() {
  // First, because the scenery takes the camera here and the observer gets a callback that reads
  // its view rectangle.
  m_Camera.Init(false, kDrawnWorldSize);
  m_View->Init(m_Camera);
  m_Objects->Init();
  m_Observer->Init({&m_Camera, &WorldCamera::ViewGroundRectInGrid});
  SetVisible(false);
}

void World::Destroy() {
  ClearDelayEvent();
  m_Data.Free();
  Navigator::Destroy();
  m_Objects->Destroy();
  m_Camera.Destroy();
  m_View->Destroy();
  m_Observer->Destroy();
  PrefabPool::Clear();
  // The next login may find real objects on these cells.
  m_DicGuideObjects.clear();
  m_MonsterObjects.clear();
  m_IsGuideWolde = false;
}

void World::Enter(const UserData& parameters) {
  SetVisible(true);
  m_Camera.AddLookAtObject(UserCityId());
  // A glide cut off by leaving is still in the camera's state, as Update runs only for the current
  // scene.
  m_Camera.StopDragInertia();

  const auto entry = parameters.As<Parameters>();
  // Without parameters or a valid cell the camera stays where it was last put, which is how
  // NpcCity::Enter can aim it ahead of the return.
  if (entry && entry->Pos != InvalidPos) m_Camera.SetLookAtCell(entry->Pos, false);
  if (entry && entry->IsGuide) {
    EnterGuideWolde(entry->MonsterID);
  } else {
    m_Observer->Enable(true);
  }
  if (entry) EATaskGuide::Fire(entry->TaskGuide);

  EAEnterCity::Fire(GameSceneType::World);
  WorldEvents::EAShowOrHideCityCameraAndView::Fire(false);
  EAPlaySceneBackgroundMusic::Fire();
}

void World::Leave() {
  ClearAllGuideResource();
  m_Observer->Enable(false);
  // A tap made just before leaving would otherwise raise its event in the next scene.
  ClearDelayEvent();
  m_Camera.RemoveLookAtObject(UserCityId());
  SetVisible(false);
}

void World::Update(float dt) {
  m_View->Update(dt, ViewGroundRectInWorld());
  m_Objects->Update(dt);
  // After the objects, so that a followed fleet is framed where this frame's update left it;
  // FollowView comes once the camera has moved.
  m_Camera.Update(dt);
  m_Objects->FollowView();
}

void World::SetVisible(bool visible) {
  m_View->SetVisible(visible);
  m_Objects->SetVisible(visible);
  m_Camera.SetEnable(visible);
}

Ref<WorldObjectView> World::FindWorldObj(int64_t id) const { return m_Objects->Find(id); }

void World::OnClick(Vector2 posInScreen) {
  const Ray ray = m_Camera.ScreenPointToRay(posInScreen);
  const auto hit = WorldView::RayCast(ray);
  if (!hit) {
    return Log::Error("The ray from ({0}, {1}, {2}) along ({3}, {4}, {5}) misses the sea.", ray.Origin.x, ray.Origin.y,
                      ray.Origin.z, ray.Direction.x, ray.Direction.y, ray.Direction.z);
  }
  const Vector2Int cell = WorldGrid::WorldToGrid(*hit);
  if (!WorldGrid::CheckGridPos(cell)) return;
  // Fleets come before what lies under them. A tap that HandleArmyTap accepts ends here, so the
  // StopFollow below does not cancel the follow it began.
  if (const auto army = m_Objects->RayCastArmy(ray); army && HandleArmyTap(army->Id)) return;

  if (const auto object = m_Objects->RayCastObject(ray)) {
    // Keeps the id and not the object, which may be gone when the timer runs.
    m_DelayFireEvent = [=, objectId = object->Id] { EAClickWorldObject::Fire(posInScreen, objectId); };
  } else {
    m_DelayFireEvent = [=, isLand = m_Data.IsLand(cell.x, cell.y)] {
      EAClickEmptyCell::Fire(posInScreen, cell, isLand);
    };
  }
  GameCore::Timer().AddTask(kTapDelay, false, {this, &World::DelayFireEvent});
  m_View->ShowSelectCellEffect(*hit);
  m_Camera.StopFollow(true);
}

// False lets the tap through to the cell under the fleet.
bool World::HandleArmyTap(int64_t armyId) {
  if (IdUtil::IsType(armyId, EIdType::ItCruiseLiner)) {
    EAOpenCruiseLinerInfoUI::Fire(static_cast<int>(IdUtil::GetSeqId(armyId)));
    return true;
  }
  // Takes the tap and does nothing with it, so that the cell below is not chosen either.
  if (IdUtil::IsType(armyId, EIdType::ItMonsterCharge)) return true;

  const auto entity = CLientCoreModelManager::Get<Model::World>()->GetArmy(armyId, false);
  const auto army = entity ? entity->GetComponent<McArmy>() : nullptr;
  // A negative index means no slot in the player's queue; the tap then goes to what is below.
  if (!army || army->UserQueueIndex < 0) return false;
  const auto slot = CLientCoreModelManager::Get<UserArmyQueue>()->GetArmy(army->UserQueueIndex);
  using enum UserArmyQueue::ArmyState;
  if (!slot || (slot->State != March && slot->State != InLegion)) return false;
  m_Camera.FollowArmy(slot->MarchId);
  EAOpenArmyInfoUI::Fire(army->UserQueueIndex);
  return true;
}

void World::DelayFireEvent() {
  // Emptied before the call, so each event fires once and one set by its handlers is kept. Of taps
  // at 0 s and 0.3 s only the second fires, as it has replaced the first.
  if (const auto fire = std::exchange(m_DelayFireEvent, nullptr)) fire();
}

void World::ClearDelayEvent() {
  if (std::exchange(m_DelayFireEvent, nullptr)) GameCore::Timer().RemoveTask({this, &World::DelayFireEvent});
}

bool World::CanMoveCity(Vector2Int cell) const {
  return !m_Data.IsLand(cell.x, cell.y) && CLientCoreModelManager::Get<Model::World>()->CanMoveCity(cell);
}

Vector3 World::Raycast(Vector2 screenPos) const {
  return WorldView::RayCast(m_Camera.ScreenPointToRay(screenPos)).value_or(Vector3());
}

Vector2Int World::RaycastGrid(Vector2 screenPos) const {
  const auto hit = WorldView::RayCast(m_Camera.ScreenPointToRay(screenPos));
  return hit ? WorldGrid::WorldToGrid(*hit) : InvalidPos;
}

}  // namespace velmora
