/*
 * Drives the pop-up over a world cell, from a tap to its close. OnInit builds the parts once
 * around one shared target, and OnOpen overwrites that target's parameters, so the parts meet a
 * new cell without being rebuilt. While the pop-up is open, world events rebuild the buttons,
 * clear a flag or close it, after checking that they concern this target. The static functions
 * keep no state and read tables and models afresh.
 */
#include "world/popup/GridPopupFormController.h"

#include <algorithm>

#include "core/world/scenery/WorldSpaceUI.h"
#include "data/TableMgr.h"
#include "data/rows/DRSeaarea.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/scene/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "models/ModelManager.h"
#include "models/explore/CityManager.h"
#include "models/league/League.h"
#include "ui/helpers/TimeHelper.h"

namespace velmora {
namespace {

constexpr size_t kRecommendedCities = 3;

}  // namespace

// Both corners belong to the area: with low (10, 20) and high (30, 40), cell (30, 20) matches and
// (31, 20) does not. A cell outside the listed areas gives null, which callers have to test.
Ptr<const DRSeaarea> GridPopupFormController::GetDRSeaarea(Vector2Int pos) {
  for (const DRSeaarea& area : TableMgr::Rows<DRSeaarea>()) {
    // The indexing below needs both corners, so a row with fewer is passed over.
    if (area.vpos.size() < 2) continue;
    const auto& low = area.vpos[0];
    const auto& high = area.vpos[1];
    if (low.Vx <= pos.x && pos.x <= high.Vx && low.Vy <= pos.y && pos.y <= high.Vy) return &area;
  }
  return nullptr;
}

// The test for a positive id keeps two players without a league, both with id 0, from counting as
// members of the same one.
bool GridPopupFormController::IsSameLeague(int64_t leagueId) {
  return leagueId > 0 && leagueId == ModelManager::Get<League>().LeagueId;
}

// A flag alone is not enough: the expiry must still lie ahead, and at the very tick of expiry the
// shield no longer counts.
bool GridPopupFormController::TargetInShield(bool inBirthShield, bool inWarShield, int64_t shieldExpirationTime) {
  return (inBirthShield || inWarShield) && TimeHelper::ClientTicks() < shieldExpirationTime;
}

// Keeps a short sorted list during one pass instead of sorting all the cities. With 4, 9 and 25 in
// the list, a city at 16 pushes out the 25 and leaves 4, 9, 16. Fewer visible cities give a
// shorter list, possibly an empty one.
auto GridPopupFormController::GetNearestThreeCity(Vector2Int pos) -> std::vector<CityDistance> {
  std::vector<CityDistance> nearest;
  for (const City& city : CityManager::Citys()) {
    if (city.IsInvisible()) continue;
    const auto dx = static_cast<float>(city.Location.x - pos.x);
    const auto dy = static_cast<float>(city.Location.y - pos.y);
    // The root is left out because squares sort alike: an offset of (3, 4) is kept as 25.
    const float distance = dx * dx + dy * dy;
    if (nearest.size() == kRecommendedCities) {
      // On a tie with the last entry the later city takes its place, since only a greater distance
      // is skipped.
      if (distance > nearest.back().distance) continue;
      nearest.pop_back();
    }
    nearest.push_back({city.Id, city.Name, distance});
    std::ranges::stable_sort(nearest, {}, &CityDistance::distance);
  }
  return nearest;
}

GridPopupFormController::GridPopupFormController() = default;
GridPopupFormController::~GridPopupFormController() = default;

GridPopupFormController::Parameters GridPopupFormController::Sample() {
  // A monster beside the veteran's harbour.
  return {
      .DetailType = GridPopupType::MonsterDetail, .m_Pos = {471, 323}, .m_ContentAreaParam = GridDetailMonsterParam{1}};
}

void GridPopupFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  // The header and menu keep a reference to this view, and the menu dereferences m_Actions, so the
  // order is view, actions, menu.
  m_View.Bind(RC());
  const Action close{this, [this] { Close(); }};
  m_Header = std::make_unique<GridPopupHeader>(m_Target, m_View,
                                               m_View.WorldSpaceScale.Object()->GetOrAddComponent<WorldSpaceUI>());
  m_Actions = std::make_unique<GridPopupActions>(m_Target, close, m_View.PosText);
  m_Menu = std::make_unique<GridPopupMenu>(m_Target, *m_Actions, m_View, close);
  m_View.Close->OnClick.Add(this, &Self::PassTapBelow);
}

// A tap beside the pop-up closes it, and one that lands on a button of the screen below (Harbour, Search, the side
// buttons) presses that button as well, so that the player need not tap it twice. A tap on the sea only closes.
void GridPopupFormController::PassTapBelow() {
  const Vector2 point = Input::PointerPosition();
  for (const auto& hit : EventSystem::RaycastAll(point)) {
    // The pop-up's own elements are under the pointer too and must not take the tap again.
    if (hit->IsChildOf(*Object())) continue;
    const auto target = EventSystem::PressTarget(hit);
    if (target && target->GetComponent<Button>()) {
      EventSystem::Click(target, {.Position = point, .PressPosition = point, .Hit = hit});
    }
    // Only the first hit outside the pop-up counts, button or not, so a button covered by
    // something else is not pressed.
    return;
  }
}

void GridPopupFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto parameters = OpenedWith<Parameters>(userData);
  // Missing parameters reset the target to defaults, so nothing of the previous cell lingers.
  m_Target.Param = parameters ? *parameters : Parameters{};
  if (!parameters || !m_Target.Exists()) return Close();

  m_Header->LookAtCell();
  m_Header->NoteTitle();
  m_Menu->ShowWidgets(WhileOpen());
  m_Menu->ShowActions();
  m_Header->ShowDescription();
  // Subscriptions are tied to this opening, which is why OnClose cancels none by hand.
  WhileOpen().Subscribe<Model::World::EAExploreComplete>(this, &Self::OnEvtExploreComplete);
  WhileOpen().Subscribe<UserArmyQueue::EAQueueStateChange>(this, &Self::OnEvtQueueStateChange);
  WhileOpen().Subscribe<UserArmyQueue::EAEnterArmyArrived>(this, &Self::EnterArmyArrived);
  if (m_Target.IsAboutObject()) WhileOpen().Subscribe<WorldObserver::EARemoveObj>(this, &Self::OnEvtRemoveObj);
}

void GridPopupFormController::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiFormController::OnUpdate(elapseSeconds, realElapseSeconds);
  if (m_Target.Type() == GridPopupType::ArmyInfo) m_Header->FollowFleet();
}

void GridPopupFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  // The action buttons live in the menu's own scope, not in that of the opening, so they are
  // removed explicitly.
  m_Menu->RemoveActions();
}

void GridPopupFormController::OnEvtExploreComplete(const Model::World::EAExploreComplete& event) {
  if (m_Target.Type() != GridPopupType::DefenderDetail) return;
  const auto army = m_Target.WorkingArmy();
  // Only the flag in the target changes here; the buttons stay as they are.
  if (army && army->MarchId == event.ArmyId) m_Target.Param.m_Army.OnExplore = false;
}

void GridPopupFormController::OnEvtQueueStateChange(const UserArmyQueue::EAQueueStateChange& event) {
  if (m_Target.Type() != GridPopupType::ArmyInfo || event.QueueIndex != m_Target.Content<int>()) return;
  const auto fleet = m_Target.ShownFleet();
  const bool isUnderWay = fleet && (fleet->State == ArmyState::March || fleet->State == ArmyState::Back);
  // AddFleetButtons dereferences the shown fleet, so a missing one has to end here, before
  // ShowActions.
  if (!isUnderWay) return Close();
  m_Menu->ShowActions();
}

void GridPopupFormController::OnEvtRemoveObj(const WorldObserver::EARemoveObj& event) {
  if (event.ObjId == WorldGrid::PosToCellId(m_Target.Param.m_Pos)) Close();
}

void GridPopupFormController::EnterArmyArrived(const UserArmyQueue::EAEnterArmyArrived& event) {
  if (m_Target.Type() != GridPopupType::NpcCityDetail || event.CityId != m_Target.Content<int>()) return;
  ErrorCodeManager::ShowLocalizedMessage("BigWorldText3");
  // AddNpcCityButtons chooses again, now that a fleet may be working there in the Enter state.
  m_Menu->ShowActions();
}

}  // namespace velmora
