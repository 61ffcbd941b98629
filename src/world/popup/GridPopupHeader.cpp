/*
 * Places the pop-up over the sea and writes its texts, choosing both by the target's detail type.
 * LookAtCell comes first, because it gives the anchor its camera and a starting place; FollowFleet
 * then only moves that anchor. Texts come from table rows, localization and the target's
 * parameters, and a missing row mostly turns into an empty text. NoteTitle and
 * DescribeOccupiedArea also write into the shared target, so the other parts see what they leave
 * there.
 */
#include "world/popup/GridPopupHeader.h"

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
#include "engine/text/Shown.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "models/explore/CityManager.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/helpers/StringHelper.h"
#include "ui/helpers/TimeHelper.h"
#include "views/world/GridPopup.h"
#include "world/popup/CellFigures.h"
#include "world/popup/GridPopupFormController.h"

namespace velmora {
namespace {

using Zone = KingCityUtil::EKingCityZone;

// Serves row types that have a localized Name. An unknown id gives an empty string, so Title needs
// no check of its own.
template <class Row>
std::string NameOfRow(int id) {
  const auto row = TableMgr::FindDataRow<Row>(id);
  return row ? row->Name.GetString() : "";
}

std::string SeaAreaName(Vector2Int pos) {
  const auto area = GridPopupFormController::GetDRSeaarea(pos);
  return area ? area->Name.GetString() : "";
}

Markup OccupyYield() { return Localize("TerritorialWatersText9"); }

Markup CurrYield(int level) { return Localize("TerritorialWatersText8", level); }

Markup ResourceCapacity(int amount) {
  return Localize("WorldInteractionText6", NumberFormatUtils::FormatNum(static_cast<float>(amount)));
}

// Three outcomes: no text inside a king city, a notice in its forbidden zone, and the occupation
// yield elsewhere.
Markup OpenSeaDescription(Vector2Int pos) {
  // The zone lookup demands this output; only the returned zone matters here, whereas Title uses
  // the row.
  Ptr<const DRKingcity> kingCity;
  const Zone zone = KingCityUtil::GetZoneGridType(pos.x, pos.y, kingCity);
  if (zone == Zone::KC_City) return {};
  return zone == Zone::KC_Forbidden ? Localize("WorldInteractionText39") : OccupyYield();
}

}  // namespace

GridPopupHeader::GridPopupHeader(GridPopupTarget& target, const GridPopupView& view, Handle<WorldSpaceUI> anchor)
    : m_Target(target), m_View(view), m_Anchor(std::move(anchor)) {}

void GridPopupHeader::LookAtCell() {
  const GridPopupParameters& param = m_Target.Param;
  const bool isNpcCity = param.DetailType == GridPopupType::NpcCityDetail;
  // An NPC city target carries a city id as its content, so the place comes from the city and not
  // from m_Pos.
  const Vector2Int cell = isNpcCity ? CityManager::GetCity(m_Target.Content<int>())->Location : param.m_Pos;
  const Vector3 centre = WorldGrid::GridToWorld(cell);
  World& world = SceneManager::World();
  m_Anchor->SetSize({1, 1, 1});
  m_Anchor->SetAnchor({0, 0.5f, 0});
  m_Anchor->SetCamera(world.Camera().Cam(), world.UICamera, world.CanvasScaler);
  m_Anchor->SetWorldPos(centre, true);
  // A fleet pop-up stops here, without a camera turn or a selection effect. The anchor already
  // stands over m_Pos, so it has a place even if the fleet has no view yet.
  if (param.DetailType == GridPopupType::ArmyInfo) return FollowFleet();

  world.Camera().SetLookAtCell(cell, true);
  WorldEvents::EAStopQuicklyMoveState::Fire();
  world.View().ShowSelectCellEffect(centre);
}

// Runs on each update for a fleet pop-up. If the fleet or its view cannot be found, the anchor
// stays where it last was.
void GridPopupHeader::FollowFleet() {
  const auto fleet = m_Target.ShownFleet();
  if (!fleet) return;
  const auto view = SceneManager::World().Objects().FindArmy(fleet->MarchId, false);
  if (view) m_Anchor->SetWorldPos(view->PosInWorld(), true);
}

// Replaces whatever name the opener passed in m_SignName, with an empty string for types that have
// no title.
void GridPopupHeader::NoteTitle() { m_Target.Param.m_SignName = Title(); }

std::variant<std::string, ForeignText> GridPopupHeader::Title() const {
  const GridPopupParameters& param = m_Target.Param;
  const Vector2Int pos = param.m_Pos;
  switch (param.DetailType) {
    case GridPopupType::SquareDetail: {
      Ptr<const DRKingcity> kingCity;
      // Called for the row it leaves in kingCity; the returned zone is ignored. A king city's name
      // takes precedence over that of the sea area around it.
      KingCityUtil::GetZoneGridType(pos.x, pos.y, kingCity);
      return kingCity ? kingCity->KingCityName.GetString() : SeaAreaName(pos);
    }
    case GridPopupType::TerritoryDetail: return SeaAreaName(pos);
    case GridPopupType::DefenderDetail:
    case GridPopupType::OccupyDetail:
    case GridPopupType::GrabDetail:
      // Without an owner name the cell goes by its sea area, as unclaimed water does.
      if (param.m_OwnerName.Empty()) return SeaAreaName(pos);
      return param.m_OwnerName;
    case GridPopupType::ResourceDetail:
      return NameOfRow<DRCollectionyard>(m_Target.Content<GridDetailResourceParam>().m_TableId);
    case GridPopupType::CollecterDetail:
      return NameOfRow<DRCollectionyard>(m_Target.Content<GridDetailCollecterParam>().m_TableId);
    case GridPopupType::MonsterDetail:
      return NameOfRow<DRMonsterslg>(m_Target.Content<GridDetailMonsterParam>().m_TableId);
    // Content of another kind is replaced by a default parameter, so the title is that default's
    // name and the lookup does not fail.
    case GridPopupType::PlayerCityDetail: return param.m_ContentAreaParam.GetOr(GridDetailPlayerParam{}).m_PlayerName;
    case GridPopupType::NpcCityDetail: return CityManager::GetCity(m_Target.Content<int>())->Name;
    // Reached by the recommendation and fleet pop-ups.
    default: return std::string();
  }
}

void GridPopupHeader::ShowDescription() {
  const GridPopupParameters& param = m_Target.Param;
  m_View.PosText->SetText(StringHelper::FormatLongitudeLatitude(param.m_Pos));
  // The recommendation concerns several cities and not one position, so the row with position and
  // widgets is hidden; ShowWidgets adds none for it either.
  m_View.PosAndWidgets.Object()->SetActive(param.DetailType != GridPopupType::NpcCityRecommend);
  const Markup description = Description();
  // The whole block is switched off, not just its text, so an empty description leaves no empty
  // panel. Setting it at each opening also brings the block back after a type without one.
  m_View.Description.Object()->SetActive(!description.Empty());
  m_View.DescriptionText->SetText(description);
  // For someone else's occupation only. It changes the target's content, not the text just set, as
  // the description of this type does not read that content.
  if (param.DetailType == GridPopupType::OccupyDetail && !param.m_Army.OwnArmy) DescribeOccupiedArea();
}

void GridPopupHeader::DescribeOccupiedArea() {
  GridPopupParameters& param = m_Target.Param;
  const auto area = GridPopupFormController::GetDRSeaarea(param.m_Pos);
  // Outside the known areas the content stays as the opener passed it.
  if (area) param.m_ContentAreaParam = GridDetailOccupyParam{param.m_Army, area->Dis.GetString()};
}

Markup GridPopupHeader::Description() const {
  const GridPopupParameters& param = m_Target.Param;
  const SquareArmyInfo::Parameters& person = param.m_Army;
  switch (param.DetailType) {
    case GridPopupType::SquareDetail: return OpenSeaDescription(param.m_Pos);
    case GridPopupType::TerritoryDetail:
      // One's own territory shows its yield by manor level; anyone else's shows the league and
      // player names instead.
      return person.OwnArmy ? CurrYield(m_Target.ManorLevel())
                            : Shown(person.LeagueName) + " " + Shown(person.PlayerName);
    case GridPopupType::DefenderDetail:
      // Level 0 stands for no manor here: level 3 gives the current yield for 3, level 0 the yield
      // that occupying would bring.
      return m_Target.ManorLevel() > 0 ? CurrYield(m_Target.ManorLevel()) : OccupyYield();
    case GridPopupType::OccupyDetail:
    case GridPopupType::GrabDetail: return OccupyYield();
    case GridPopupType::ResourceDetail: return ResourceCapacity(m_Target.Content<GridDetailResourceParam>().m_Last);
    case GridPopupType::CollecterDetail:
      // Worked out from the clock at the moment of opening. ShowDescription is not called again by
      // updates, so the figure does not count down on screen.
      return ResourceCapacity(AmountLeft(m_Target.Content<GridDetailCollecterParam>(), TimeHelper::ClientTicks()));
    case GridPopupType::MonsterDetail: {
      const auto monster = TableMgr::FindDataRow<DRMonsterslg>(m_Target.Content<GridDetailMonsterParam>().m_TableId);
      // An unknown monster gives an empty text, which makes ShowDescription hide the block.
      return monster ? ActionCostText(monster->Action, "#FBFBFB") : Markup();
    }
    case GridPopupType::NpcCityRecommend: return Localize("ClickGoNearbyPort");
    default: return {};
  }
}

}  // namespace velmora
