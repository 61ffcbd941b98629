/*
 * Turns a start tick and a speed into a timetable of legs and keeps each liner on the leg that the
 * clock calls for. Once the game's init has finished the liners are requested, and AddCruiseLiner
 * plans every leg of a record before OnSetSail sends the ship off. Each arrival of the ship's view
 * then calls OnSetSail again, until no leg is under way and the liner is erased. The army id is
 * generated from the table id, and TableIdOf turns it back into the key of CruiseLinerDic.
 */
#include "models/world/CruiseLiner.h"

#include "base/Containers.h"
#include "base/Parse.h"
#include "base/Strings.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/world/events/SceneEvents.h"
#include "core/world/grid/Navigator.h"
#include "core/world/model/World.h"
#include "data/IdUtil.h"
#include "data/TableMgr.h"
#include "data/rows/DRLocalcruiseship.h"
#include "data/rows/DRNpccity.h"
#include "messages/CruiseLiner.h"
#include "models/InitModel.h"
#include "models/RequestLayer.h"
#include "models/world/ClientMarch.h"

namespace velmora {
namespace {

int TableIdOf(int64_t armyId) { return static_cast<int>(IdUtil::GetSeqId(armyId)); }

std::string CellText(Vector2Int cell) { return Format("({0}, {1})", cell.x, cell.y); }

std::vector<Vector2Int> WayPoints(std::string_view route) {
  std::vector<Vector2Int> cells;
  for (const std::string_view piece : SplitViews(route, ',')) {
    if (piece.empty()) continue;
    const auto cityId = TryParse<int>(piece);
    // Text that is no number and a city without a row end in the same error. The stop is dropped,
    // and the legs then join its neighbours.
    if (const auto city = cityId ? TableMgr::FindDataRow<DRNpccity>(*cityId) : nullptr) {
      cells.emplace_back(city->Longitude, city->Latitude);
    } else {
      Console::Write(Console::Kind::Error, "token parse int Error----------------------------");
    }
  }
  return cells;
}

// Fails as a whole if one leg has no path; the legs added before that stay in the liner, which the
// caller discards. A route with fewer than two ports succeeds without legs.
bool PlanLegs(CruiseLiner::Liner& liner, const DRLocalcruiseship& row) {
  const std::vector<Vector2Int> ports = WayPoints(row.Route);
  int64_t tick = liner.BeginTick;
  for (int i = 1; i < CountOf(ports); ++i) {
    CruiseLiner::Route leg{.BeginTick = tick, .StartPos = ports[i - 1], .EndPos = ports[i]};
    if (!Navigator::FindPath(leg.StartPos, leg.EndPos, leg.Distance, &leg.Path, false)) {
      Log::Error("CruiseLiner Navigator.FindPath = false srcPos[{0}],dstPos[{1}] i[{2}] id[{3}].",
                 CellText(leg.StartPos), CellText(leg.EndPos), i, row.Id);
      return false;
    }
    leg.NeedSecond = leg.Distance / liner.Speed;
    // The next leg begins on the very tick this one ends. A distance of 30 at speed 2 takes 15
    // seconds.
    tick += ToLong(leg.NeedSecond * static_cast<float>(kTicksPerSecond));
    leg.EndTick = tick;
    liner.Route.push_back(std::move(leg));
  }
  return true;
}

}  // namespace

void CruiseLiner::OnInit() {
  ServerModel::OnInit();
  WhileAlive().Subscribe<EAArmyViewArriver>(
      this, [this](const EAArmyViewArriver& event) { OnArmyViewArriver(event.ArmyId); });
  WhileAlive().Subscribe<InitModel::EAGameInitFinish>(this, &CruiseLiner::OnGameInitFinish);
}

void CruiseLiner::OnGameInitFinish() { SendRequest(Msg::NcGetCruiseLiner()); }

void CruiseLiner::OnArmyViewArriver(int64_t armyId) {
  if (IdUtil::IsType(armyId, EIdType::ItCruiseLiner)) OnSetSail(TableIdOf(armyId));
}

Ptr<const CruiseLiner::Liner> CruiseLiner::GetLiner(int64_t armyId) const {
  return IdUtil::IsType(armyId, EIdType::ItCruiseLiner) ? FindValue(CruiseLinerDic, TableIdOf(armyId)) : nullptr;
}

void CruiseLiner::AddCruiseLiner(const Msg::PbCruiseLiner& record) {
  // The voyage already planned is kept, and the new record is dropped.
  if (CruiseLinerDic.contains(record.TableId)) return Log::Error("CruiseLiner duplicate id[{0}].", record.TableId);
  // The negated test also turns away NaN. PlanLegs divides by this speed.
  if (!(record.Speed > 0)) return Log::Error("Liner {0} has the speed {1}.", record.TableId, record.Speed);
  const auto row = TableMgr::GetDataRow<DRLocalcruiseship>(record.TableId);
  Liner liner{.BeginTick = record.StartTick, .Speed = record.Speed};
  if (!row || !PlanLegs(liner, *row)) return;
  // Must be stored before OnSetSail, which looks the liner up by its id.
  CruiseLinerDic[record.TableId] = std::move(liner);
  OnSetSail(record.TableId);
}

void CruiseLiner::OnSetSail(int tableId) {
  const auto liner = FindValue(CruiseLinerDic, tableId);
  if (!liner) return;
  const int64_t now = ClientCoreTimeHelper::ClientTicks();
  const int64_t armyId = IdUtil::GenID(0, EIdType::ItCruiseLiner, tableId);
  // The legs end in rising order, so the number that have ended is also the index of the one under
  // way: ends at 100, 200 and 300 with now at 250 give 2, the third leg.
  liner->Step =
      static_cast<int>(std::ranges::count_if(liner->Route, [now](const Route& leg) { return leg.EndTick < now; }));

  const auto leg = ElementAt(liner->Route, liner->Step);
  // Holds when every leg lies behind, and also when the first has yet to begin.
  if (!leg || leg->BeginTick > now) {
    // Ends the life of what liner and leg point at; the event needs only armyId.
    CruiseLinerDic.erase(tableId);
    return Model::World::EARemoveCruiseLiner::Fire(armyId);
  }
  const int shipId = TableMgr::GetDataRow<DRLocalcruiseship>(tableId)->ShipId;
  if (ClientMarch{armyId, shipId, leg->StartPos, leg->EndPos, leg->BeginTick, leg->EndTick}.SetSail()) {
    Log::Debug(
        "OnSetSail tableId[{0}] route.BeginTick[{1}] route.EndTick[{2}] route.StartPos[{3}] route.EndPos[{4}] "
        "cruiseLiner.Step[{5}].",
        tableId, leg->BeginTick, leg->EndTick, CellText(leg->StartPos), CellText(leg->EndPos), liner->Step);
  }
}

void CruiseLiner::On(const Msg::NsSyncCruiseLiner& message) {
  for (const Msg::PbCruiseLiner& liner : message.Liners) AddCruiseLiner(liner);
}

void CruiseLiner::On(const Msg::NsStartCruiseLiner& message) {
  if (HasRecord(message, message.Liner)) AddCruiseLiner(*message.Liner);
}

}  // namespace velmora
