/*
 * Turns news from the world model into views of objects, fleets and manors, and lets them go
 * again. Init creates the scene roots, subscribes to the events and shows the player's fleets that
 * the model already holds; from then on the handlers fill and empty m_Objs, m_Armies and m_Manors,
 * keyed by id. A view that is retired while loading or dying leaves its map but waits in
 * m_RemvedObjs until Update can release it. Update runs the fleets each frame, FollowView comes
 * after the camera has moved, and Destroy ends the subscriptions before it releases the views.
 */
#include "core/world/view/WorldObjectViewMgr.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "core/framework/CLientCoreModelManager.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/framework/ClientCoreUserModel.h"
#include "core/world/events/WorldEvents.h"
#include "core/world/model/McManor.h"
#include "core/world/model/UserArmyQueue.h"
#include "core/world/model/World.h"
#include "core/world/model/WorldObserver.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "core/world/scenery/ManorView.h"
#include "core/world/scenery/WorldView.h"
#include "core/world/view/ArmyView.h"
#include "core/world/view/VcArmySkill.h"
#include "core/world/view/WorldObjectView.h"
#include "engine/scene/SceneObject.h"

namespace velmora {
namespace {

using Sea = Model::World;
using Command = ClientCoreEMarchCommand;

Sea& SeaModel() { return *CLientCoreModelManager::Get<Sea>(); }
const ClientCoreUserModel& User() { return *CLientCoreModelManager::Get<ClientCoreUserModel>(); }
UserArmyQueue& Queue() { return *CLientCoreModelManager::Get<UserArmyQueue>(); }

// A view may go back to the pool only when its loading has ended and nothing, such as a death that
// still plays, holds it.
bool CanRelease(const Ref<ViewEntity>& view) { return view->CanDestroy() && view->IsViewInitFinish(); }

// Empties the member before the first release, so that nothing that runs during a release can find
// a view that is already gone.
template <class Views>
void ReleaseAll(Views& views) {
  for (const auto& [id, view] : std::exchange(views, {})) ReferencePool::Release(view);
}

}  // namespace

bool WorldObjectViewMgr::Init() {
  m_ObjsRootGo = SceneObject::Create("WorldObject");
  m_ArmyRootGo = SceneObject::Create("Army");
  m_HUDRootGO = SceneObject::Create("WorldHUD");
  WorldEvents::EAAddToUIGroup::Fire({.UIGroupName = "hud", .Trans = m_HUDRootGO, .WorldPositionStays = false});
  // Subscribed before the fleets are walked, so that none is missed in between; AddArmy ignores
  // one that is both met here and announced.
  FollowObjects();
  FollowArmies();
  FollowManors();
  for (const auto& [id, army] : SeaModel().Armies()) {
    if (Queue().GetArmyById(id)) AddArmy(army, true);
  }
  return true;
}

void WorldObjectViewMgr::Update(float dt) {
  const int64_t now = ClientCoreTimeHelper::ClientTicks();
  // While the camera has no valid ground rectangle there is no area to limit the ships by, so they
  // are placed from here.
  const bool placesShips = !SceneManager::World().Camera().ViewGroundRectInWorld().Valid();
  for (const auto& [id, army] : m_Armies) army->Update(dt, now, placesShips);
  // One a frame, to spread the cost.
  if (const auto ready = std::ranges::find_if(m_RemvedObjs, CanRelease); ready != m_RemvedObjs.end()) {
    ReferencePool::Release(*ready);
    m_RemvedObjs.erase(ready);
  }
}

void WorldObjectViewMgr::FollowView() {
  const RectF& seen = SceneManager::World().Camera().ViewGroundRectInWorld();
  // Three times the view around the same centre: a view 40 wide gives an area 120 wide, which
  // reaches 40 past either edge.
  const RectF nearView(seen.Center, seen.Size * 3.0f);
  const RectF* near = seen.Valid() ? &nearView : nullptr;
  for (const auto& [id, army] : m_Armies) army->FollowView(near);
  for (const auto& [id, object] : m_Objs) {
    const Vector3& at = object->PosInWorld;
    // The rectangle has no size, so this tests a single point. The ground plane is x and z, hence
    // z goes in as the second coordinate. Without a valid view no object rests.
    object->SetResting(near && !near->Overlap(RectF(Vector2(at.x, at.z), Vector2(0, 0))));
  }
}

void WorldObjectViewMgr::SetVisible(bool visible) {
  for (const auto& root : {m_ObjsRootGo, m_ArmyRootGo, m_HUDRootGO}) {
    if (root) root->SetActive(visible);
  }
  // Manors are given none of the three roots, so each is told by itself.
  for (const auto& [ownerId, manor] : m_Manors) manor->SetVisible(visible);
}

void WorldObjectViewMgr::Destroy() {
  // Ended first, so that no event can reach a handler and add a view while the maps are being
  // emptied.
  m_Subscriptions.End();
  ReleaseAll(m_Armies);
  ReleaseAll(m_Manors);
  for (const auto& view : std::exchange(m_RemvedObjs, {})) ReferencePool::Release(view);
  ReleaseAll(m_Objs);
  for (const auto& root : {m_ObjsRootGo, m_ArmyRootGo, m_HUDRootGO}) {
    if (root) root->Destroy();
  }
}

// Wraps the handler so that the subscription has one exact signature, while callers may pass
// lambdas with auto parameters. The subscription belongs to m_Subscriptions and lasts until
// Destroy.
template <class Event, class Handler>
void WorldObjectViewMgr::On(Handler handler) {
  m_Subscriptions.Subscribe<Event>(this, [handler](const Event& event) { handler(event); });
}

// One that waits, a monster that sinks, is no longer followed: it wakes, so that it never shows a pose it rested in.
void WorldObjectViewMgr::Retire(const Ref<ViewEntity>& view) {
  // Callers must take the view out of its map first, or it would still be found and could be
  // released a second time.
  if (CanRelease(view)) return ReferencePool::Release(view);
  view->SetResting(false);
  m_RemvedObjs.push_back(view);
}

// Objects

void WorldObjectViewMgr::FollowObjects() {
  On<WorldObserver::EAAddObj>([this](auto& event) { OnEvtAddObj(event.ObjId); });
  On<WorldObserver::EARemoveObj>([this](auto& event) { OnEvtRemoveObj(event.ObjId); });
  On<Sea::EAObjRefilled>([this](auto& event) { OnEvtObjRefilled(event.GridId); });
  On<Sea::EAAddNpcCity>([this](auto& event) { CreateObject(SeaModel().GetNpcCity(event.ObjId)); });
  // Cities of this kind are released at once, without the wait in Retire and without touching the
  // selected cell.
  On<Sea::EARemoveNpcCity>([this](auto& event) { ReleaseObject(event.ObjId); });
  On<Sea::EAAddKingCity>([this](auto& event) { CreateObject(SeaModel().GetKingCity(event.Id)); });
  On<Sea::EARemoveKingCity>([this](auto& event) { ReleaseObject(event.Id); });
  On<WorldEvents::EACityRebirth>([this](auto&) { OnEvtCityRebirth(); });

  // Adapts a member function to an event whose GridId is the key in m_Objs. News for a cell
  // without a view is dropped silently.
  const auto tellObject = [this](auto action) {
    return [this, action](const auto& event) {
      if (const auto view = Find(event.GridId)) std::invoke(action, *view);
    };
  };
  On<Sea::EAAoiShieldUpdate>(tellObject(&WorldObjectView::UpdateShield));
  On<Sea::EAAoiDisplayUpdate>(tellObject(&WorldObjectView::UpdateDisplay));
  On<Sea::EARefleshPlayerCity>(tellObject(&WorldObjectView::RefleshPlayerCity));
  On<Sea::EAAoiCityFireUpdate>(tellObject(&WorldObjectView::UpdateCityFire));
}

Ref<WorldObjectView> WorldObjectViewMgr::CreateObject(const Ref<WorldObject>& m) {
  if (!m) return nullptr;
  // A repeated id is refused and the view already shown stays, because overwriting the entry would
  // lose that view without releasing it.
  if (m_Objs.contains(m->Id)) {
    Log::Error("Object id {0} repeat!", m->Id);
    return nullptr;
  }
  const auto view = ReferencePool::Acquire<WorldObjectView>();
  if (!view->Init(m_ObjsRootGo, m)) {
    ReferencePool::Release(view);
    return nullptr;
  }
  return m_Objs[m->Id] = view;
}

Ref<WorldObjectView> WorldObjectViewMgr::Find(int64_t id) const { return ValueOr(m_Objs, id); }

Ref<WorldObjectView> WorldObjectViewMgr::UserCity() const { return Find(User().ObjId()); }

Ref<WorldObjectView> WorldObjectViewMgr::RayCastObject(const Ray& ray) const {
  if (const auto city = UserCity(); city && city->RayTest(ray)) return city;
  // The first hit in map order wins, not the nearest one.
  for (const auto& [id, view] : m_Objs) {
    if (view->RayTest(ray)) return view;
  }
  return nullptr;
}

void WorldObjectViewMgr::OnEvtAddObj(int64_t id) {
  const auto object = SeaModel().GetObj(id);
  // A refill that was announced first may have shown it already.
  if (const auto shown = Find(id); !shown || shown->Model != object) CreateObject(object);
}

void WorldObjectViewMgr::OnEvtObjRefilled(int64_t id) {
  // A dead monster still holds the id. Moving it out of m_Objs lets the new object be shown on the
  // cell while the old view is still sinking.
  if (const auto shown = Find(id); shown && shown->HasDied()) OnEvtRemoveObj(id);
  if (SceneManager::World().Observer().IsInView(id)) OnEvtAddObj(id);
}

void WorldObjectViewMgr::OnEvtRemoveObj(int64_t id) {
  const auto view = Find(id);
  if (!view) return;
  m_Objs.erase(id);
  Retire(view);
  // A sunk monster or a harvested field leaves nothing for the marker to point at. The cell comes from the id: by now
  // the model may be back in its pool, cleared or filled for another cell.
  WorldView& scenery = SceneManager::World().View();
  if (scenery.SelectedCell() == WorldGrid::CellIdToPos(id)) scenery.CloseSelectCellEffect();
}

void WorldObjectViewMgr::ReleaseObject(int64_t id) {
  const auto view = Find(id);
  if (!view) return;
  m_Objs.erase(id);
  ReferencePool::Release(view);
}

void WorldObjectViewMgr::OnEvtCityRebirth() {
  if (SceneManager::SceneType() != GameSceneType::World) return;
  SceneManager::LeaveCity();
  SceneManager::World().Camera().SetLookAtPos(User().WorldPos, false);
}

// Fleets

void WorldObjectViewMgr::FollowArmies() {
  // The model's news waits for the end of the frame, and the server may take a fleet away within the frame that brought
  // or changed it: such a fleet has nothing left to show, and its removal no view to retire.
  On<Sea::EAAddArmy>([this](auto& event) {
    if (const auto army = SeaModel().GetArmy(event.ArmyId, false)) return AddArmy(army, false);
    Log::Debug("Army {0} left the sea before it was shown.", event.ArmyId);
  });
  On<Sea::EARemoveArmy>([this](auto& event) { OnEvtRemoveArmy(event.ArmyId); });
  On<Sea::EAMarchStart>([this](auto& event) { OnEvtMarchStart(event.ArmyId); });
  On<Sea::EAKillMonster>([this](auto& event) { OnEvtArmyKillMonster(event.ArmyId, event.GridId, event.Result); });
  On<WorldEvents::EAMarchArrive>([this](auto& event) { OnEvtMarchArrive(event.QueueIndex); });
  On<WorldEvents::EAOBServerMove>(
      [this](auto& event) { OnOBServerMove(event.SyncingTiles, event.TileCountY, event.TileSize); });
  // The view is only hidden here and stays in m_Armies until the fleet is removed.
  On<WorldEvents::EAReinforeArmyArrived>([this](auto& event) {
    if (const auto view = FindArmy(event.MarchId, true)) view->SetVisible(false);
  });

  const auto tellArmy = [this](auto action) {
    return [this, action](const auto& event) {
      if (const auto view = FindArmy(event.ArmyId, true)) action(*view, event);
    };
  };
  // The fleet is looked up in the model first: one that was taken away within the frame may have
  // no view, and tellArmy would log that as an error.
  On<Sea::EAArmyAoiUpdate>([update = tellArmy([](ArmyView& view, auto&) { view.OnAoiUpdate(); })](auto& event) {
    if (SeaModel().GetArmy(event.ArmyId, false)) update(event);
  });
  On<Sea::EAArmySpeedUp>(tellArmy([](ArmyView& view, auto&) { view.OnSpeedUp(); }));
  On<Sea::EAArmyWorkStart>(tellArmy([](ArmyView& view, auto&) { view.OnStartWork(false); }));
  On<Sea::EAPlayBattleAction>(tellArmy([](ArmyView& view, auto& event) { view.OnPlayBattle(event.GridId); }));
  On<Sea::EAExplore>(tellArmy([](ArmyView& view, auto& event) { view.OnExplore(event.StartTime, event.EndTime); }));
  On<Sea::EAExploreComplete>(tellArmy([](ArmyView& view, auto&) { view.OnExploreComplete(); }));
}

void WorldObjectViewMgr::AddArmy(const Ref<ModelEntity>& m, bool isAddArmyIcon) {
  if (!m) return;
  if (const auto shown = FindArmy(m->Id, false)) {
    // A fleet of the login is met by Init and announced as well.
    if (shown->McArmy) return;
    // A view whose McArmy is empty is retired, which frees the id for the new view entered below.
    OnEvtRemoveArmy(m->Id);
  }
  const auto view = ReferencePool::Acquire<ArmyView>();
  if (!view->Init(m_ArmyRootGo, *m, isAddArmyIcon)) return ReferencePool::Release(view);
  m_Armies[m->Id] = view;

  // The camera follows only fleets in the player's queue, and not one that is at work under the
  // command Enter.
  const auto slot = Queue().GetArmyById(m->Id);
  const bool isInPort = slot && slot->State == UserArmyQueue::ArmyState::Work && slot->Cmd == Command::Enter;
  if (slot && !isInPort) SceneManager::World().Camera().FollowArmy(m->Id);
}

Ref<ArmyView> WorldObjectViewMgr::FindArmy(int64_t id, bool logError) const {
  const Ref<ArmyView> view = ValueOr(m_Armies, id);
  if (!view && logError) Log::Error("Can not find army of id {0}!", id);
  return view;
}

Ref<ArmyView> WorldObjectViewMgr::RayCastArmy(const Ray& ray) const {
  for (const auto& [id, view] : m_Armies) {
    if (view->RayTest(ray)) return view;
  }
  return nullptr;
}

void WorldObjectViewMgr::OnEvtRemoveArmy(int64_t id) {
  const auto view = FindArmy(id, false);
  if (!view) return Log::Debug("Army {0} was never shown.", id);
  m_Armies.erase(id);
  Retire(view);
}

void WorldObjectViewMgr::OnEvtMarchStart(int64_t id) {
  const auto slot = Queue().GetArmyById(id);
  // A fleet outside the player's queue has no slot, so it marches without moving the camera or
  // opening a dialog. For the player's own, every command but Back counts as setting out.
  const bool isSettingOut = slot && slot->Cmd != Command::Back;
  if (isSettingOut) SceneManager::World().Camera().FollowArmy(id);
  const auto view = FindArmy(id, true);
  if (!view) return;

  view->OnStartMarch();
  if (isSettingOut) {
    view->ShowArmyIconDialog(VcArmyIcon::EMarch);
  } else if (slot && view->McArmy && view->McArmy->PassRate != 0) {
    view->ShowArmyIconDialog(VcArmyIcon::EBack);
  }
}

void WorldObjectViewMgr::OnEvtMarchArrive(int queueIndex) {
  const auto slot = Queue().GetArmy(queueIndex);
  if (!slot) return Log::Error("Null ArmyQueue of index {0}!", queueIndex);
  if (const auto view = FindArmy(slot->MarchId, true)) view->OnArrive();
}

void WorldObjectViewMgr::OnEvtArmyKillMonster(int64_t armyId, int64_t gridId, int result) {
  const auto army = FindArmy(armyId, true);
  if (!army) return;
  army->OnPlayBattle(gridId);
  // The fight is played before the removal is announced, because Find no longer returns the
  // monster once OnEvtRemoveObj has run.
  if (const auto monster = Find(gridId)) monster->PlayAttack(result, army->PosInWorld());
  // The event comes back through OnEvtRemoveObj, where a monster that is still dying waits in
  // m_RemvedObjs instead of vanishing.
  if (result == VcArmySkill::FrIntruderWin) WorldObserver::EARemoveObj::Fire(gridId);
}

// The server says nothing more of a stranger's fleet that is left outside the observed areas.
void WorldObjectViewMgr::OnOBServerMove(const std::vector<int>& areas, int tileCountY, int tileSize) {
  if (tileSize <= 0) return;
  for (const auto& [id, view] : m_Armies) {
    if (!view->McArmy || view->McArmy->IsSubscribe || Queue().GetArmyById(id)) continue;
    const Vector2Int tile = WorldGrid::WorldToGrid(view->PosInWorld()) / tileSize;
    // Areas are numbered column by column: with tileSize 10 and tileCountY 120, a fleet at cell
    // (25, 47) is on tile (2, 4), which is number 2 * 120 + 4 = 244. The fleet is removed from the
    // model rather than from m_Armies, which this loop is walking.
    if (std::ranges::find(areas, tile.x * tileCountY + tile.y) == areas.end()) SeaModel().RemoveArmy(id, false);
  }
}

// Manors

void WorldObjectViewMgr::FollowManors() {
  On<Sea::EAManorChange>([this](auto& event) { RefreshManor(event.OwnerId); });
  On<Sea::EAManorRemove>([this](auto& event) { RemoveManor(event.OwnerId); });
  On<WorldEvents::EALeagueChange>([this](auto&) { OnEvtLeagueChange(); });
}

void WorldObjectViewMgr::OnEvtLeagueChange() {
  // A copy, since a refresh may remove its entry.
  for (const auto& [ownerId, manor] : decltype(m_Manors)(m_Manors)) RefreshManor(ownerId);
  for (const auto& [id, view] : m_Objs) view->RefleshPlayerCity();
}

void WorldObjectViewMgr::RefreshManor(int64_t ownerId) {
  const auto manor = CLientCoreModelManager::Get<Model::World>()->GetManor(ownerId, true);
  if (!manor) return;
  if (manor->GetCellCount() < 1) return RemoveManor(ownerId);
  // The index adds an empty entry for a new owner, which is filled below; the returns above keep
  // owners without cells from leaving one behind.
  Ref<ManorView>& view = m_Manors[ownerId];
  if (view) return view->Refresh(ownerId, manor->LeagueId);
  view = ReferencePool::Acquire<ManorView>();
  view->Init(ownerId, manor);
  // Manors take their first visibility from the object root, so one that appears while the world
  // is hidden starts hidden too.
  view->SetVisible(m_ObjsRootGo && m_ObjsRootGo->ActiveSelf());
}

void WorldObjectViewMgr::RemoveManor(int64_t ownerId) {
  const auto found = m_Manors.find(ownerId);
  if (found == m_Manors.end()) return;
  ReferencePool::Release(found->second);
  m_Manors.erase(found);
}

}  // namespace velmora
