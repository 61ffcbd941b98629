#include "world/popup/GridPopupFormController.h"

#include <algorithm>

#include "core/services/localization/Localize.h"
#include "core/world/events/WorldEvents.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "core/world/scenery/WorldSpaceUI.h"
#include "core/world/scenery/WorldView.h"
#include "core/world/view/ArmyView.h"
#include "core/world/view/WorldObjectViewMgr.h"
#include "data/KingCityUtil.h"
#include "data/TableMgr.h"
#include "data/rows/DRCollectionyard.h"
#include "data/rows/DRKingcity.h"
#include "data/rows/DRMonsterslg.h"
#include "data/rows/DRSeaarea.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/text/Shown.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "models/ModelManager.h"
#include "models/explore/CityManager.h"
#include "models/league/League.h"
#include "models/world/UserManor.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/helpers/StringHelper.h"
#include "ui/helpers/TimeHelper.h"
#include "world/actions/CoreModels.h"
#include "world/popup/CellFigures.h"

namespace velmora {
namespace {

using Zone = KingCityUtil::EKingCityZone;

constexpr size_t kRecommendedCities = 3;

template <class Row>
std::string NameOfRow(int id) {
  const auto row = TableMgr::FindDataRow<Row>(id);
  return row ? row->Name.GetString() : "";
}

std::string SeaAreaName(Vector2Int pos) {
  const auto area = GridPopupFormController::GetDRSeaarea(pos);
  return area ? area->Name.GetString() : "";
}

std::string OccupyYield() { return Localize("TerritorialWatersText9"); }

std::string CurrYield(int level) { return Localize("TerritorialWatersText8", level); }

std::string ResourceCapacity(int amount) {
  return Localize("WorldInteractionText6", NumberFormatUtils::FormatNum(static_cast<float>(amount)));
}

std::string OpenSeaDescription(Vector2Int pos) {
  Ptr<const DRKingcity> kingCity;
  const Zone zone = KingCityUtil::GetZoneGridType(pos.x, pos.y, kingCity);
  if (zone == Zone::KC_City) return "";
  return zone == Zone::KC_Forbidden ? Localize("WorldInteractionText39") : OccupyYield();
}

}  // namespace

Ptr<const DRSeaarea> GridPopupFormController::GetDRSeaarea(Vector2Int pos) {
  for (const DRSeaarea& area : TableMgr::Rows<DRSeaarea>()) {
    if (area.vpos.size() < 2) continue;
    const auto& low = area.vpos[0];
    const auto& high = area.vpos[1];
    if (low.Vx <= pos.x && pos.x <= high.Vx && low.Vy <= pos.y && pos.y <= high.Vy) return &area;
  }
  return nullptr;
}

bool GridPopupFormController::IsSameLeague(int64_t leagueId) {
  return leagueId > 0 && leagueId == ModelManager::Get<League>().LeagueId;
}

bool GridPopupFormController::TargetInShield(bool inBirthShield, bool inWarShield, int64_t shieldExpirationTime) {
  return (inBirthShield || inWarShield) && TimeHelper::ClientTicks() < shieldExpirationTime;
}

auto GridPopupFormController::GetNearestThreeCity(Vector2Int pos) -> std::vector<CityDistance> {
  std::vector<CityDistance> nearest;
  for (const City& city : CityManager::Citys()) {
    if (city.IsInvisible()) continue;
    const auto dx = static_cast<float>(city.Location.x - pos.x);
    const auto dy = static_cast<float>(city.Location.y - pos.y);
    const float distance = dx * dx + dy * dy;
    if (nearest.size() == kRecommendedCities) {
      if (distance > nearest.back().distance) continue;
      nearest.pop_back();
    }
    nearest.push_back({city.Id, city.Name, distance});
    std::ranges::stable_sort(nearest, {}, &CityDistance::distance);
  }
  return nearest;
}

void GridPopupFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_WorldSpaceUI = RC().Get("WorldSpaceScale")->GetOrAddComponent<WorldSpaceUI>();
}

void GridPopupFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto parameters = OpenedWith<Parameters>(userData);
  m_param = parameters ? *parameters : Parameters{};
  if (!parameters || !TargetExists()) return Close();

  SetLookAtCell();
  ShowHeadInfo();
  ShowWidgetsButtonGroup();
  ShowGridPopupLogicButton();
  ShowDescriptionText();
  WhileOpen().Subscribe<Model::World::EAExploreComplete>(this, &Self::OnEvtExploreComplete);
  WhileOpen().Subscribe<UserArmyQueue::EAQueueStateChange>(this, &Self::OnEvtQueueStateChange);
  WhileOpen().Subscribe<UserArmyQueue::EAEnterArmyArrived>(this, &Self::EnterArmyArrived);
  if (IsAboutObject()) WhileOpen().Subscribe<WorldObserver::EARemoveObj>(this, &Self::OnEvtRemoveObj);
}

void GridPopupFormController::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiFormController::OnUpdate(elapseSeconds, realElapseSeconds);
  if (m_param.DetailType == GridPopupType::ArmyInfo) FollowFleet();
}

void GridPopupFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  RemoveLogicButtons();
}

auto GridPopupFormController::ShownFleet() const -> Ptr<Army> { return ArmyQueue().GetArmy(Content<int>()); }

auto GridPopupFormController::WorkingArmy() const -> Ptr<Army> { return ArmyQueue().GetWorkArmy(m_param.m_Pos); }

bool GridPopupFormController::IsWorking(ArmyState state) const {
  const auto army = WorkingArmy();
  return army && army->State == state;
}

int GridPopupFormController::ManorLevel() const { return ModelManager::Get<UserManor>().GetManorLv(m_param.m_Pos); }

bool GridPopupFormController::TargetExists() const {
  if (m_param.DetailType == GridPopupType::NpcCityDetail)
    return static_cast<bool>(CityManager::GetCity(Content<int>()));
  return m_param.DetailType != GridPopupType::ArmyInfo || ShownFleet();
}

void GridPopupFormController::SetLookAtCell() {
  const bool isNpcCity = m_param.DetailType == GridPopupType::NpcCityDetail;
  const Vector2Int cell = isNpcCity ? CityManager::GetCity(Content<int>())->Location : m_param.m_Pos;
  const Vector3 centre = WorldGrid::GridToWorld(cell);
  World& world = SceneManager::World();
  m_WorldSpaceUI->SetSize({1, 1, 1});
  m_WorldSpaceUI->SetAnchor({0, 0.5f, 0});
  m_WorldSpaceUI->SetCamera(world.Camera().Cam(), world.UICamera, world.CanvasScaler);
  m_WorldSpaceUI->SetWorldPos(centre, true);
  if (m_param.DetailType == GridPopupType::ArmyInfo) return FollowFleet();

  world.Camera().SetLookAtCell(cell, true);
  WorldEvents::EAStopQuicklyMoveState::Fire();
  world.View().ShowSelectCellEffect(centre);
}

// The view is looked up each time: views are pooled, and a fleet that turns for home gets a new one.
void GridPopupFormController::FollowFleet() {
  const auto fleet = ShownFleet();
  if (!fleet) return;
  const auto view = SceneManager::World().Objects().FindArmy(fleet->MarchId, false);
  if (view) m_WorldSpaceUI->SetWorldPos(view->PosInWorld(), true);
}

// The pop-up does not show it. It is the name proposed for a bookmark.
void GridPopupFormController::ShowHeadInfo() { m_param.m_OwnerName = HeadTitle(); }

std::string GridPopupFormController::HeadTitle() const {
  const Vector2Int pos = m_param.m_Pos;
  switch (m_param.DetailType) {
    case GridPopupType::SquareDetail: {
      Ptr<const DRKingcity> kingCity;
      KingCityUtil::GetZoneGridType(pos.x, pos.y, kingCity);
      return kingCity ? kingCity->KingCityName.GetString() : SeaAreaName(pos);
    }
    case GridPopupType::TerritoryDetail: return SeaAreaName(pos);
    case GridPopupType::DefenderDetail:
    case GridPopupType::OccupyDetail:
    case GridPopupType::GrabDetail: return m_param.m_OwnerName.empty() ? SeaAreaName(pos) : m_param.m_OwnerName;
    case GridPopupType::ResourceDetail:
      return NameOfRow<DRCollectionyard>(Content<GridDetailResourceParam>().m_TableId);
    case GridPopupType::CollecterDetail:
      return NameOfRow<DRCollectionyard>(Content<GridDetailCollecterParam>().m_TableId);
    case GridPopupType::MonsterDetail: return NameOfRow<DRMonsterslg>(Content<GridDetailMonsterParam>().m_TableId);
    case GridPopupType::PlayerCityDetail: return m_param.m_ContentAreaParam.GetOr(GridDetailPlayerParam{}).m_PlayerName;
    case GridPopupType::NpcCityDetail: return CityManager::GetCity(Content<int>())->Name;
    default: return "";
  }
}

void GridPopupFormController::ShowDescriptionText() {
  RC().Get<Text>("PosText")->SetText(StringHelper::FormatLongitudeLatitude(m_param.m_Pos));
  RC().Get("PosAndWidgets")->SetActive(m_param.DetailType != GridPopupType::NpcCityRecommend);
  const std::string description = Description();
  RC().Get("Description")->SetActive(!description.empty());
  RC().Get<Text>("DescriptionText")->SetText(description);
  if (m_param.DetailType == GridPopupType::OccupyDetail && !m_param.m_Army.OwnArmy) DescribeOccupiedArea();
}

void GridPopupFormController::DescribeOccupiedArea() {
  const auto area = GetDRSeaarea(m_param.m_Pos);
  if (area) m_param.m_ContentAreaParam = GridDetailOccupyParam{m_param.m_Army, area->Dis.GetString()};
}

std::string GridPopupFormController::Description() const {
  const SquareArmyInfo::Parameters& person = m_param.m_Army;
  switch (m_param.DetailType) {
    case GridPopupType::SquareDetail: return OpenSeaDescription(m_param.m_Pos);
    case GridPopupType::TerritoryDetail:
      return person.OwnArmy ? CurrYield(ManorLevel()) : Shown(person.LeagueName) + " " + Shown(person.PlayerName);
    case GridPopupType::DefenderDetail: return ManorLevel() > 0 ? CurrYield(ManorLevel()) : OccupyYield();
    case GridPopupType::OccupyDetail:
    case GridPopupType::GrabDetail: return OccupyYield();
    case GridPopupType::ResourceDetail: return ResourceCapacity(Content<GridDetailResourceParam>().m_Last);
    case GridPopupType::CollecterDetail:
      return ResourceCapacity(AmountLeft(Content<GridDetailCollecterParam>(), TimeHelper::ClientTicks()));
    case GridPopupType::MonsterDetail: {
      const auto monster = TableMgr::FindDataRow<DRMonsterslg>(Content<GridDetailMonsterParam>().m_TableId);
      return monster ? ActionCostText(monster->Action, "#FBFBFB") : "";
    }
    case GridPopupType::NpcCityRecommend: return Localize("ClickGoNearbyPort");
    default: return "";
  }
}

void GridPopupFormController::OnEvtExploreComplete(const Model::World::EAExploreComplete& event) {
  if (m_param.DetailType != GridPopupType::DefenderDetail) return;
  const auto army = WorkingArmy();
  if (army && army->MarchId == event.ArmyId) m_param.m_Army.OnExplore = false;
}

void GridPopupFormController::OnEvtQueueStateChange(const UserArmyQueue::EAQueueStateChange& event) {
  if (m_param.DetailType != GridPopupType::ArmyInfo || event.QueueIndex != Content<int>()) return;
  const auto fleet = ShownFleet();
  const bool isUnderWay = fleet && (fleet->State == ArmyState::March || fleet->State == ArmyState::Back);
  if (!isUnderWay) return Close();
  ShowGridPopupLogicButton();
}

// A monster, a resource point or a city that leaves the map takes its pop-up with it: the buttons would act on a cell
// that no longer holds it.
bool GridPopupFormController::IsAboutObject() const {
  switch (m_param.DetailType) {
    case GridPopupType::MonsterDetail:
    case GridPopupType::ResourceDetail:
    case GridPopupType::CollecterDetail:
    case GridPopupType::PlayerCityDetail: return true;
    default: return false;
  }
}

void GridPopupFormController::OnEvtRemoveObj(const WorldObserver::EARemoveObj& event) {
  if (event.ObjId == WorldGrid::PosToCellId(m_param.m_Pos)) Close();
}

void GridPopupFormController::EnterArmyArrived(const UserArmyQueue::EAEnterArmyArrived& event) {
  if (m_param.DetailType != GridPopupType::NpcCityDetail || event.CityId != Content<int>()) return;
  ErrorCodeManager::ShowLocalizedMessage("BigWorldText3");
  ShowGridPopupLogicButton();
}

}  // namespace velmora
