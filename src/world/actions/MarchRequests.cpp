// From a march button to the request that sends the fleet.
#include "core/framework/ClientCoreUserModel.h"
#include "core/world/grid/Navigator.h"
#include "data/TableMgr.h"
#include "data/rows/DRMonsterslg.h"
#include "game/ErrorCodeManager.h"
#include "game/world/CoreRecords.h"
#include "messages/Explore.h"
#include "messages/March.h"
#include "models/ModelManager.h"
#include "models/city/BuildingID.h"
#include "models/city/UserCity.h"
#include "models/heroes/Staff.h"
#include "models/league/LegionModel.h"
#include "models/player/UserInfo.h"
#include "panels/army/MarchFormControllerParameters.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/ConfirmFormController.h"
#include "ui/ids/ui/DialogsShared.h"
#include "ui/ids/world/March.h"
#include "world/actions/CoreModels.h"
#include "world/actions/WorldActionManager.h"

namespace velmora {
namespace {

using Msg::EMarchCommand;
using Soldiers = WorldActionManager::Soldiers;

// An NPC city stands on land, so a route only has to end this near to it.
constexpr float kHarbourReach = 2;

// Holds what is known of a march before the form opens, and is copied into the callbacks that run
// later. OpenMarchController fills it by position, so the order of the first six fields matters.
struct MarchOrder {
  // Tells whether the order would cost a shield, not whether the player has one. Attacking a
  // player with a legion counts, but Assemble2Farm and Legionfarm do not unless ForceAttack is
  // set.
  bool BreaksShield() const {
    return ForceAttack || Command == EMarchCommand::Siege || Command == EMarchCommand::Scout ||
           Command == EMarchCommand::Assemble2Gank || Command == EMarchCommand::Legiongank;
  }

  EMarchCommand Command{};
  Vector2Int StartPoint{};
  Vector2Int Destination{};
  bool ForceAttack = false;
  // What it holds depends on the command: an int for Enter, Killmonster and Legionfarm, an int64_t
  // for Scout, Legiongank and both Assemble2 commands, and a PbTransport for Transport. Dispatch
  // reads it by these types.
  UserData DestinationInfo;
  int Latency = 0;
  // The player has agreed to lose the shield.
  bool BreakShield = false;
};

bool FindRoute(const MarchOrder& order, float& length) {
  if (order.Command != EMarchCommand::Enter) {
    return Navigator::FindPath(order.StartPoint, order.Destination, length, nullptr, true);
  }
  std::vector<Vector2Int> path;
  Navigator::FindPath(order.StartPoint, order.Destination, length, &path, false);
  // FindPath's own result is ignored for a city, and the end of the path is measured instead. A
  // path ending at (10, 10) reaches a city at (11, 11), about 1.41 away, but not one at (12, 11),
  // about 2.24 away. An empty path has no end, so it is tested first.
  return !path.empty() && glm::length(Vector2(path.back() - order.Destination)) <= kHarbourReach;
}

Msg::PbArmy BuildArmy(int staff, const Soldiers& soldiers) {
  const UserInfo& user = ModelManager::Get<UserInfo>();
  const UserCity& city = ModelManager::Get<UserCity>();
  Msg::PbArmy army({.OwnerId = user.UserId,
                    .Pos = ToWire(city.Pos),
                    .OwnerName = user.UserName,
                    .CityId = city.ObjId(),
                    .StaffId = staff});
  // An unknown staff adds no heroes, but the army is still built.
  if (const auto team = ModelManager::Get<Staff>().GetTeam(staff)) {
    for (const int heroId : team->Heroes) army.AddHeros().TableId = heroId;
  }
  // The number of soldiers travels in the Health field.
  for (const auto& [id, count] : soldiers) army.Soldiers.push_back(Msg::PbSoldier({.TableId = id, .Health = count}));
  return army;
}

// A transport names its staff but takes no heroes or soldiers, so BuildArmy is not used. The
// message is shown as soon as the request is sent, without waiting for an answer.
void SendTransport(const MarchOrder& order, int staff) {
  Msg::NcMarchStart request({.Army = Msg::PbArmy({.StaffId = staff}),
                             .DestId = WorldGrid::PosToCellId(order.Destination),
                             .SrcId = WorldGrid::PosToCellId(order.StartPoint),
                             .Cmd = EMarchCommand::Transport});
  if (const auto load = order.DestinationInfo.As<Msg::PbTransport>()) request.Transport = *load;
  Staff::NcMarchStart(request);
  ErrorCodeManager::ShowLocalizedMessage("BuildingTransport20");
}

void Dispatch(const MarchOrder& order, int staff, const Soldiers& soldiers) {
  const UserData& target = order.DestinationInfo;
  const int64_t destination = WorldGrid::PosToCellId(order.Destination);
  // Starts from the player's city object rather than from order.StartPoint.
  const auto march = [&](int64_t targetUId) {
    WorldActionManager::RequestMarch(CLientCoreModelManager::Get<ClientCoreUserModel>()->ObjId(), destination,
                                     order.Command, order.ForceAttack, order.BreakShield, staff, soldiers, targetUId);
  };
  // A legion has one kind of target, so the callers pass 0 for the other. Latency matters on this
  // path alone.
  const auto rally = [&](int64_t player, int monster) {
    LegionModel::LaunchLegion(destination, player, monster, order.Latency, order.BreakShield, staff, soldiers);
  };
  switch (order.Command) {
    case EMarchCommand::Enter: return WorldActionManager::GoToCity(target.Get<int>(), staff, soldiers);
    case EMarchCommand::Scout:
      // A scout needs to know whom it spies on. Without an int64_t target nothing is sent.
      if (target.Is<int64_t>()) march(target.Get<int64_t>());
      return;
    case EMarchCommand::Assemble2Gank:
    case EMarchCommand::Assemble2Farm:
      return LegionModel::JoinLegion(target.Get<int64_t>(), order.BreakShield, staff, soldiers);
    case EMarchCommand::Legiongank: return rally(target.Get<int64_t>(), 0);
    case EMarchCommand::Legionfarm: return rally(0, target.Get<int>());
    case EMarchCommand::Transport: return SendTransport(order, staff);
    // The remaining commands are described by their destination cell, so no target id goes along.
    default: return march(0);
  }
}

void OpenMarchControllerInternal(const MarchOrder& order) {
  MarchFormControllerParameters form{.Command = order.Command, .DestinationInfo = order.DestinationInfo};
  // The route is checked first, so an unreachable target gives that message even if the scout's
  // building is locked too. The call also fills in TotalLength for the form.
  form.Reachable = FindRoute(order, form.TotalLength);
  if (!form.Reachable) return ErrorCodeManager::ShowLocalizedMessage("ExpeditionUITips6");
  if (order.Command == EMarchCommand::Scout &&
      !ModelManager::Get<UserCity>().CheckBuildingUnlock(BuildingID::ID_SlgStaffBuilding)) {
    return ErrorCodeManager::ShowLocalizedMessage("message1123");
  }
  if (order.Command == EMarchCommand::Killmonster) {
    form.DRMonster = TableMgr::GetDataRow<DRMonsterslg>(order.DestinationInfo.Get<int>());
  }
  // Runs when the player confirms, long after this function has returned, so the order is captured
  // by value.
  form.OnConfirm = [order](int staff, const Soldiers& soldiers) { Dispatch(order, staff, soldiers); };
  form.AwaitsSailing = true;
  UIExtension::OpenUIForm(UIFormId::March, std::move(form));
}

}  // namespace

void WorldActionManager::OpenMarchController(EMarchCommand command, Vector2Int startPoint, Vector2Int destination,
                                             bool forceAttack, UserData destinationInfo, int latency) {
  MarchOrder order{command, startPoint, destination, forceAttack, std::move(destinationInfo), latency};
  const UserCity& city = ModelManager::Get<UserCity>();
  // Without a shield to lose, or with a command that spares it, the form opens at once and
  // BreakShield stays false.
  if (!order.BreaksShield() || !city.InShield()) return OpenMarchControllerInternal(order);

  // Has to be set before the lambda below copies the order, or the server would be told that the
  // player had not agreed.
  order.BreakShield = true;
  const Action goOn{&city, [order] { OpenMarchControllerInternal(order); }};
  UIExtension::OpenUIForm(UIFormId::Confirm, ConfirmParameters(Localize("ui.march.action_will_break_shield"), goOn));
}

// Origin and destination are ids, not positions. The staff id is expanded here into the full army
// with its heroes.
void WorldActionManager::RequestMarch(int64_t origin, int64_t destination, EMarchCommand command, bool forceAttack,
                                      bool breakShield, int staff, const Soldiers& armys, int64_t targetUId) {
  Staff::NcMarchStart(BuildArmy(staff, armys), destination, origin, command, forceAttack, breakShield, targetUId);
}

// The city goes by its id, with no cell, command or shield flag.
void WorldActionManager::GoToCity(int city, int staff, const Soldiers& armies) {
  Staff::NcGoToCity(city, BuildArmy(staff, armies));
}

// Nothing is sent if no army of the player's is at work at this position.
void WorldActionManager::CallbackArmy(Vector2Int pos) {
  if (const auto army = ArmyQueue().GetWorkArmy(pos)) Staff::NcMarchRecall(army->MarchId);
}

}  // namespace velmora
