// From a tap on the sea to the cell's pop-up.
#include <cstdint>
#include <string>

#include "base/AppStatic.h"
#include "base/Strings.h"
#include "core/world/model/WorldObject.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "core/world/view/WorldObjectView.h"
#include "data/NpcCityUtil.h"
#include "data/rows/DRNpccity.h"
#include "messages/Cell.h"
#include "models/explore/CityManager.h"
#include "models/world/SeaView.h"
#include "ui/UIComponent.h"
#include "ui/UIExtension.h"
#include "ui/ids/Rowless.h"
#include "ui/ids/world/Popup.h"
#include "world/actions/CoreModels.h"
#include "world/actions/WorldActionManager.h"
#include "world/actions/WorldInput.h"
#include "world/popup/GridPopupParameters.h"

namespace velmora {
namespace {

using Person = SquareArmyInfo::Parameters;

// Kept once for the whole app through AppStatic, so the tap handlers and whoever moves the camera
// share one flag.
struct TapGate {
  bool CameraFollowing = false;
};

// A switch to another scene counts as having left already, even while the sea is still the current
// scene. Answers from the server can come that late.
bool IsAtSea() {
  const GameSceneType next = SceneManager::NextSceneType();
  return SceneManager::SceneType() == GameSceneType::World &&
         (next == GameSceneType::None || next == GameSceneType::World);
}

// The request has no body: the cell travels in the frame's head.
void RequestGridDetail(int64_t cellId) { SeaView::NcReqGridDetial(cellId); }

// The request may still be dropped: OpenGridPopupUI checks the scene and the forms already open.
void OpenPopup(GridPopupParameters popup) { WorldActionManager::OpenGridPopupUI(std::move(popup)); }

// The table row holds all that this pop-up needs, so no request goes to the server. The position
// is the city's landing point, not the tapped cell.
void OnClickNpcCity(const DRNpccity& npc) {
  OpenPopup({.DetailType = GridPopupType::NpcCityDetail,
             .m_Pos = {ToInt(npc.LandingPointX), ToInt(npc.LandingPointY)},
             .m_ContentAreaParam = npc.Id});
}

// A captain whose name draws nothing once tidied would stand nameless in the pop-up, its panels and a bookmark of the
// cell: he is named by his id instead, as the chat and the alliance's lists name him. A cell without a captain (id 0)
// keeps its empty name.
ForeignText NameOrId(ForeignText name, int64_t userId) {
  return name.IsBlank() && userId > 0 ? ForeignText(std::to_string(userId)) : name;
}

// The person is built from the record first, and then the name alone is replaced if it is blank.
// For a blank name and id 42 the pop-up shows "42".
Person Named(const Msg::PbGridUserInfo& user) {
  Person person(user);
  person.PlayerName = NameOrId(person.PlayerName, user.Id);
  return person;
}

// A collector, an occupier or a grabber.
template <class Worker>
Person PersonAtWork(const Worker& worker) {
  // A worker without user info gets the default record, so the pop-up still opens with the times.
  Person person = Named(worker.UserInfo.OrDefault());
  person.StartTime = worker.StartTime;
  person.EndTime = worker.EndTime;
  return person;
}

}  // namespace

// CheckClickNpcCity does more than ask: it opens the city's pop-up and returns true, which ends
// the tap here. It has to come before the land check, because an NPC city stands on land and would
// otherwise get the recommendation. While the camera follows something, neither happens.
void world_input::OnCellClick(const EAClickEmptyCell& event) {
  const Vector2Int cell = event.CellPosInGrid;
  if (WorldActionManager::CameraFollowing() || WorldActionManager::CheckClickNpcCity(cell.x, cell.y)) return;
  if (event.IsLand) return OpenPopup({.DetailType = GridPopupType::NpcCityRecommend, .m_Pos = cell});
  // No pop-up opens yet. The server's answer arrives as one of the pushes below, and that handler
  // opens the fitting one.
  RequestGridDetail(WorldGrid::PosToCellId(cell));
}

// An object has the id of its cell. One that has left the sea since the tap is not asked about.
void world_input::OnObjectClick(const EAClickWorldObject& event) {
  const Vector2Int cell = WorldGrid::CellIdToPos(event.ObjectId);
  if (WorldActionManager::CameraFollowing() || WorldActionManager::CheckClickNpcCity(cell.x, cell.y)) return;
  const auto view = SceneManager::World().FindWorldObj(event.ObjectId);
  if (view && view->Model) WorldActionManager::OnClickWorldObject(*view->Model);
}

// The player's own fleets are known locally, so this opens without asking the server. The pop-up
// gets the queue index rather than a copy of the army, and an index without an army opens nothing.
void world_input::OnOpenArmyInfoUI(const EAOpenArmyInfoUI& event) {
  const auto army = ArmyQueue().GetArmy(event.userQueueIndex);
  if (!army) return;
  OpenPopup({.DetailType = GridPopupType::ArmyInfo, .m_Pos = army->DstPos, .m_ContentAreaParam = event.userQueueIndex});
}

void WorldActionManager::OnClickWorldObject(const WorldObject& wo) { RequestGridDetail(wo.Id); }

// Returns a reference, so the same call reads the flag and sets it. While it is true, both tap
// handlers above ignore taps.
bool& WorldActionManager::CameraFollowing() { return AppStatic<TapGate>().CameraFollowing; }

// True means that the tap is used up. A cell without a table row, or a city that is unknown or
// still invisible, returns false, and the caller goes on as for an ordinary cell.
bool WorldActionManager::CheckClickNpcCity(int x, int y) {
  Ptr<const DRNpccity> row;
  if (!NpcCityUtil::TryGetDRNpcCity(x, y, row)) return false;
  const auto city = CityManager::GetCity(row->Id);
  if (!city || city->IsInvisible()) return false;
  OnClickNpcCity(*row);
  return true;
}

// One form in the "default" group is allowed, and a second one counts as covering the HUD. A
// missing group counts as uncovered. A refused pop-up is dropped, not kept for later.
void WorldActionManager::OpenGridPopupUI(const UserData& gridParam) {
  const auto forms = HotfixMain::UI().GetUIGroup("default");
  const bool isHudCovered = forms && forms->UIFormCount() > 1;
  if (IsAtSea() && !isHudCovered) UIExtension::OpenUIForm(UIFormId::GridPopup, gridParam);
}

// Depends on the scene alone: unlike the pop-up, the detail form also opens over other forms.
void WorldActionManager::OpenGridDetailUI(const UserData& gridParam) {
  if (IsAtSea()) UIExtension::OpenUIForm(UIFormId::GridDetail, gridParam);
}

void WorldActionManager::On(const Msg::NsMonsterInfo& message) {
  OpenPopup({.DetailType = GridPopupType::MonsterDetail,
             .m_Pos = WorldGrid::CellIdToPos(message.AoiId),
             .m_ContentAreaParam = GridDetailMonsterParam{message.TableId}});
}

void WorldActionManager::On(const Msg::NsResourceGridInfo& message) {
  GridPopupParameters popup{.m_Pos = WorldGrid::CellIdToPos(message.AoiId)};
  if (message.Collecter) {
    popup.DetailType = GridPopupType::CollecterDetail;
    popup.m_Army = PersonAtWork(*message.Collecter);
    // PersonAtWork leaves Weight alone, as the other kinds of worker do not set it. It has to be
    // filled in before the person is handed to the parameter below.
    popup.m_Army.Weight = message.Collecter->Weight;
    popup.m_ContentAreaParam =
        GridDetailCollecterParam{popup.m_Army, message.TableId, message.Last, popup.m_Army.Weight};
  } else {
    popup.DetailType = GridPopupType::ResourceDetail;
    popup.m_ContentAreaParam = GridDetailResourceParam{.m_TableId = message.TableId, .m_Last = message.Last};
  }
  OpenPopup(std::move(popup));
}

// The city's owner chose his name and his alliance's: both are kept as their words, tidied once as they arrive.
void WorldActionManager::On(const Msg::NsCityGridInfo& message) {
  const ForeignText name = NameOrId(ForeignText(message.Name), message.OwnerId);
  const ForeignText leagueName(message.LeagueName);
  // The same facts go into two records: owner describes the person to the pop-up, and city fills
  // its content area. A change to one usually needs the same change in the other.
  Person owner;
  owner.Identify(message.OwnerId, message.LeagueId);
  owner.PlayerName = name;
  owner.PlayerIcon = message.Icon;
  owner.FleetLevel = message.Level;
  owner.LeagueName = leagueName;
  owner.PlayerForce = message.BattleForce;
  owner.IsAntiInvestigation = message.IsAntiInvestigation;

  const GridDetailPlayerParam city{.m_Level = message.Level,
                                   .m_VipLevel = message.VipLevel,
                                   .m_LeagueId = message.LeagueId,
                                   .m_LeagueName = leagueName,
                                   .m_PlayerId = message.OwnerId,
                                   .m_PlayerName = name,
                                   .m_BattlePower = message.BattleForce,
                                   .m_InBirthShield = message.InBirthShield,
                                   .m_inWarShield = message.InWarShield,
                                   .m_ShieldExpirationTime = message.ShieldValidity,
                                   .m_Icon = message.Icon,
                                   .m_IsReceiveContexReinfore = message.IsReceiveContexReinfore,
                                   .m_IsReinforeRoomOpen = message.IsReinforeRoomOpen,
                                   .m_IsBeingReinforced = message.IsBeingReinforced};
  OpenPopup({.DetailType = GridPopupType::PlayerCityDetail,
             .m_Army = owner,
             .m_Pos = WorldGrid::CellIdToPos(message.AoiId),
             .m_ContentAreaParam = city});
}

void WorldActionManager::On(const Msg::NsOpenSquareGridInfo& message) {
  // A cell without an owner gives the default record here, so the fields below can be read without
  // a check.
  const Msg::PbGridUserInfo& owner = message.CellOwner.OrDefault().UserInfo.OrDefault();
  GridPopupParameters popup{.DetailType = GridPopupType::SquareDetail,
                            .m_Pos = WorldGrid::CellIdToPos(message.AoiId),
                            .m_OwnerName = NameOrId(ForeignText(owner.PlayerName), owner.Id),
                            .m_OwnerLevel = owner.PlayerLevel};
  // The first record present decides the kind of pop-up: defender, occupier, grabber, then owner.
  // A cell with both an owner and an occupier opens as OccupyDetail, while m_OwnerName still names
  // the owner. With none of them it stays SquareDetail and m_Army is left as it was.
  if (message.Deffencer) {
    popup.DetailType = GridPopupType::DefenderDetail;
    // A defender has no start and end time to show, so Named is enough here.
    popup.m_Army = Named(message.Deffencer->UserInfo.OrDefault());
    popup.m_Army.OnExplore = message.Deffencer->OnExplore;
  } else if (message.Occupier) {
    popup.DetailType = GridPopupType::OccupyDetail;
    popup.m_Army = PersonAtWork(*message.Occupier);
    popup.m_ContentAreaParam = GridDetailOccupyParam{popup.m_Army};
  } else if (message.Grabber) {
    popup.DetailType = GridPopupType::GrabDetail;
    popup.m_Army = PersonAtWork(*message.Grabber);
  } else if (message.CellOwner) {
    popup.DetailType = GridPopupType::TerritoryDetail;
    popup.m_Army = Named(owner);
  }
  OpenPopup(std::move(popup));
}

}  // namespace velmora
