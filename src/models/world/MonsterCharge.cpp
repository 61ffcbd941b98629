/*
 * Runs a wave of pirates from start to end: picks sea cells around the city and proposes them to
 * the server, then sails client-side marches for the pirates that the server's messages name.
 * TakeWave stores the wave and fires EAMonsterCharge, which comes back to OnMonsterCharge to set
 * the marches sailing. A pirate's arrival plays an attack on the city, and the close of its battle
 * effect strikes its row from ChargeDic and tells the server. ChargeDic and BeginChargeTicks must
 * be filled before the events fire, since the listeners read them.
 */
#include "models/world/MonsterCharge.h"

#include <numbers>

#include "base/Containers.h"
#include "core/framework/CLientCoreModelManager.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/framework/RandomUtility.h"
#include "core/world/events/SceneEvents.h"
#include "core/world/events/WorldEvents.h"
#include "core/world/grid/Navigator.h"
#include "core/world/model/McArmy.h"
#include "core/world/model/World.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "core/world/view/ArmyView.h"
#include "core/world/view/VcArmySkill.h"
#include "core/world/view/WorldObjectView.h"
#include "core/world/view/WorldObjectViewMgr.h"
#include "data/IdUtil.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/Vector3Helper.h"
#include "data/rows/DRPirateattack.h"
#include "engine/motion/Tween.h"
#include "game/world/CoreRecords.h"
#include "messages/MonsterCharge.h"
#include "models/InitModel.h"
#include "models/ModelManager.h"
#include "models/RequestLayer.h"
#include "models/city/DefenseModels.h"
#include "models/city/UserCity.h"
#include "models/world/ClientMarch.h"

namespace velmora {
namespace {

// A pirate whose view arrives later than this, because the player was elsewhere, does not attack.
constexpr int kLateSeconds = 2;
constexpr float kFollowDelay = 1.5f;
constexpr float kFocusSeconds = 4;
constexpr float kEmptyFocusSeconds = 1;

// The row id becomes the sequence part of an id whose type marks a pirate, and RowIdOf takes it
// out again. Row 7 thus keeps one march id throughout, and IsPirate can tell it from other fleets
// in the events.
int64_t MarchIdOf(int rowId) { return IdUtil::GenID(0, EIdType::ItMonsterCharge, rowId); }
int RowIdOf(int64_t marchId) { return static_cast<int>(IdUtil::GetSeqId(marchId)); }
bool IsPirate(int64_t marchId) { return IdUtil::IsType(marchId, EIdType::ItMonsterCharge); }

struct Pirate {
  const DRPirateattack& Row;
  Vector2Int Start;
  int64_t ArrivalTime;
};

// `caller` opens the warning for each pirate that is left out.
std::vector<Pirate> PiratesUnderWay(const MonsterCharge& wave, std::string_view caller) {
  const int64_t now = ClientCoreTimeHelper::ClientTicks();
  std::vector<Pirate> pirates;
  for (const auto& [rowId, start] : wave.ChargeDic) {
    const auto row = TableMgr::FindDataRow<DRPirateattack>(rowId);
    if (!row) {
      Log::Warning("{0} dr == null tableId = {1}.", caller, rowId);
      continue;
    }
    // ArriveTime counts seconds from the start of the wave: 30 means 30 * kTicksPerSecond after
    // BeginChargeTicks. A pirate due at this very tick still counts as under way.
    const int64_t arrival = wave.BeginChargeTicks + row->ArriveTime * kTicksPerSecond;
    if (arrival < now) {
      Log::Warning("{0} tableId = {1} nowTick = {2} endTime = {3}.", caller, rowId, now, arrival);
      continue;
    }
    pirates.push_back({*row, start, arrival});
  }
  return pirates;
}

// Returns false for a missing fleet or view, a late arrival or a refused attack; the caller then
// takes the pirate off the map.
bool PlayAttackOnCity(int64_t marchId) {
  const auto army = CLientCoreModelManager::Get<Model::World>()->GetArmy(marchId, false);
  if (!army) return false;
  const int64_t lateness = ClientCoreTimeHelper::ClientTicks() - army->GetComponent<McArmy>()->EndTime;
  // Whole seconds: 1.9 s late gives 1 and still attacks, 2 s gives 2 and does not.
  if (lateness / kTicksPerSecond >= kLateSeconds) return false;

  const World& sea = SceneManager::World();
  const auto city = sea.FindWorldObj(ModelManager::Get<UserCity>().ObjId());
  const auto pirate = sea.Objects().FindArmy(marchId, false);
  if (!city || !pirate) return false;
  const auto skill = city->GetComponent<VcArmySkill>();
  return skill &&
         skill->OnMonsterAttack(pirate.Get(), RowIdOf(marchId), ModelManager::Get<UserDefenseHero>().HeroList());
}

}  // namespace

void MonsterCharge::OnInit() {
  ServerModel::OnInit();
  Scope& alive = WhileAlive();
  alive.Subscribe<WorldEvents::EAMonsterCharge>(this, &MonsterCharge::OnMonsterCharge);
  alive.Subscribe<EAArmyViewArriver>(this, [this](const EAArmyViewArriver& event) { OnArmyViewArriver(event.ArmyId); });
  alive.Subscribe<EABattleEffectClose>(this,
                                       [this](const EABattleEffectClose& event) { OnBattleEffectClose(event.ArmyId); });
  alive.Subscribe<WorldMapData::EAInted>(this, &MonsterCharge::OnMapDataLoaded);
  alive.Subscribe<WorldEvents::EAMoveCity>(this, &MonsterCharge::ReStartMonsterCharge);
  alive.Subscribe<WorldEvents::EACityRebirth>(this, &MonsterCharge::ReStartMonsterCharge);
}

void MonsterCharge::Reset() {
  ChargeDic.clear();
  BeginChargeTicks = 0;
}

// Starting a wave.

void MonsterCharge::ReStartMonsterCharge() {
  if (!SceneManager::World().Data().IsLoaded()) return;
  m_NeedReStart = false;

  const int wave = ChooseNextWave();
  Msg::NcOpenMonsterCharge request;
  for (const DRPirateattack& row : TableMgr::Rows<DRPirateattack>()) {
    Vector2Int start;
    if (row.WaveNum == wave && RandomDstPos(ModelManager::Get<UserCity>().Pos, row.Distance, start)) {
      request.DstPos.push_back(ToWire(start));
    }
  }
  SendRequest(request);
}

// With waves 1 to 3 in the table, a previous 1 gives 2 and is stored as 2; a previous 3 finds no
// wave 4, so 3 is returned again and the member stays.
int MonsterCharge::ChooseNextWave() {
  int highest = 0;
  for (const DRPirateattack& row : TableMgr::Rows<DRPirateattack>()) {
    if (row.WaveNum == PreviousWaveNum + 1) return ++PreviousWaveNum;
    highest = std::max(highest, row.WaveNum);
  }
  return highest;
}

bool MonsterCharge::RandomDstPos(Vector2Int city, int distance, Vector2Int& cell) {
  constexpr int kFullTurn = 360;
  cell = {-1, -1};
  Vector2Int previous{0, 0};
  // Starts at a random degree and goes once round the circle, so no direction is tried twice; from
  // 350, step 15 wraps to 5. If none fits, cell stays at (-1, -1).
  const int firstAngle = RandomUtil::Range(0, kFullTurn);
  for (int step = 0; step < kFullTurn; ++step) {
    const double yaw = (firstAngle + step) % kFullTurn * std::numbers::pi / 180;
    const Vector3 offset = Vector3Helper::YawToVec(yaw) * static_cast<float>(distance);
    const Vector2Int candidate = city + Vector2Int(ToInt(offset.x), ToInt(offset.z));
    // Near the city, neighbouring degrees round to the same cell, and a second path search for it
    // would be wasted.
    if (candidate == std::exchange(previous, candidate)) continue;
    // The grid test comes first, so that IsLand is asked only about cells on the map.
    if (!WorldGrid::CheckGridPos(candidate) || SceneManager::World().Data().IsLand(candidate.x, candidate.y)) continue;
    if (Navigator::FindPath(city, candidate, true)) {
      // Reads the end of the path that FindPath has just left in Navigator, so it must come before
      // any other search.
      cell = Navigator::GetPathNodeInGrid(Navigator::PathNodeCount() - 1);
      return true;
    }
  }
  return false;
}

void MonsterCharge::On(const Msg::NsReStartMonsterCharge&) {
  // Set before the call, which clears it only once the map is loaded; until then it stays set and
  // OnMapDataLoaded tries again.
  m_NeedReStart = true;
  ReStartMonsterCharge();
}

void MonsterCharge::OnMapDataLoaded() {
  if (m_NeedReStart) ReStartMonsterCharge();
}

void MonsterCharge::OnTasksChanged(const std::vector<int>& taskIds) {
  // An empty ChargeDic means no wave, so only the start task matters then, and only the end task
  // otherwise.
  if (ChargeDic.empty()) {
    if (Contains(taskIds, GetIntConst(TableConst::PirateStartTask))) ReStartMonsterCharge();
  } else if (Contains(taskIds, GetIntConst(TableConst::PirateEndTask))) {
    SendRequest(Msg::NcCloseMonsterCharge());
  }
}

// The wave under way.

void MonsterCharge::On(const Msg::NsInitMonsterCharge& message) {
  PreviousWaveNum = message.PreviousWaveNum;
  TakeWave(message.BeginTicks, message.Monsters);
}

void MonsterCharge::On(const Msg::NsSyncMonsterCharge& message) {
  if (!ModelManager::Get<InitModel>().IsGameInitFinish()) return;
  for (const Msg::PbMonsterCharge& monster : message.Monsters) {
    const auto row = TableMgr::GetDataRow<DRPirateattack>(monster.TableId);
    // ChooseNextWave may have counted further already: with 3 here and rows of wave 2 in the
    // message, 3 stays.
    if (row) PreviousWaveNum = std::max(PreviousWaveNum, row->WaveNum);
  }
  TakeWave(message.BeginTicks, message.Monsters);
}

void MonsterCharge::TakeWave(int64_t beginTicks, const std::vector<Msg::PbMonsterCharge>& monsters) {
  BeginChargeTicks = beginTicks;
  ChargeDic.clear();
  for (const Msg::PbMonsterCharge& monster : monsters) {
    if (HasRecord(monster, monster.DstPos)) ChargeDic[monster.TableId] = ToCore(*monster.DstPos);
  }
  WorldEvents::EAMonsterCharge::Fire();
  EAIncomingMarchWarning::Fire();
}

void MonsterCharge::OnMonsterCharge() {
  const Vector2Int city = ModelManager::Get<UserCity>().Pos;
  for (const Pirate& pirate : PiratesUnderWay(*this, "OnMonsterCharge")) {
    ClientMarch{MarchIdOf(pirate.Row.Id), pirate.Row.ModeID, pirate.Start, city, BeginChargeTicks, pirate.ArrivalTime}
        .SetSail();
  }
}

void MonsterCharge::OnArmyViewArriver(int64_t armyId) {
  if (!IsPirate(armyId)) return;
  EAIncomingMarchWarning::Fire();
  // A pirate that is not seen to attack leaves the map all the same; nothing else would take it off.
  if (!PlayAttackOnCity(armyId)) CLientCoreModelManager::Get<Model::World>()->RemoveArmy(armyId, false);
}

void MonsterCharge::OnBattleEffectClose(int64_t armyId) {
  if (!IsPirate(armyId)) return;
  // BeginChargeTicks stays, so a retreat for this wave is still recognised after its last pirate
  // is struck off.
  ChargeDic.erase(RowIdOf(armyId));
  SendRequest(Msg::NcMonsterChargeArriver({.TableId = RowIdOf(armyId)}));
}

void MonsterCharge::On(const Msg::NsMonsterRetreat& message) {
  // A wave is known by its starting tick, so a retreat meant for an earlier wave does not stop
  // this one.
  if (message.BeginTicks != BeginChargeTicks) return;
  std::vector<int> rowIds;
  for (const auto& [rowId, start] : ChargeDic) rowIds.push_back(rowId);
  // Fired before Reset, which clears both the tick and the rows; the warning event comes after it,
  // so that its readers find no pirates.
  WorldEvents::EAMonsterRetreat::Fire(BeginChargeTicks, std::move(rowIds));
  Reset();
  EAIncomingMarchWarning::Fire();
}

InvestigationReportModel::Warnings MonsterCharge::GetInvItemReportData() const {
  InvestigationReportModel::Warnings warnings;
  if (BeginChargeTicks == 0) return warnings;
  for (const Pirate& pirate : PiratesUnderWay(*this, "GetInvItemReportData")) {
    const int64_t marchId = MarchIdOf(pirate.Row.Id);
    warnings[marchId] = {.ArmyId = marchId,
                         .ActionType = Msg::EMarchCommand::Siege,
                         .UserName = pirate.Row.Name.ToString(),
                         .StartTime = BeginChargeTicks,
                         .EndTime = pirate.ArrivalTime};
  }
  return warnings;
}

// The tutorial.

void MonsterCharge::FocusPirateShipAnimation(Action finish) {
  const auto warnings = GetInvItemReportData();
  if (warnings.empty()) return EndPirateAnimation(kEmptyFocusSeconds, std::move(finish));
  // The map is ordered by march id, not by arrival, so the earliest must be searched for.
  const auto first = std::min_element(warnings.begin(), warnings.end(),
                                      [](const auto& a, const auto& b) { return a.second.EndTime < b.second.EndTime; });
  // The id is copied, since warnings is gone when the delayed call runs.
  const auto follow = [marchId = first->first] { SceneManager::World().Camera().FollowArmy(marchId); };
  Tweens::DelayedCall(*this, kFollowDelay, {this, follow});
  EndPirateAnimation(kFocusSeconds, std::move(finish));
}

void MonsterCharge::EndPirateAnimation(float delay, Action finish) {
  if (finish) Tweens::DelayedCall(*this, delay, std::move(finish));
}

}  // namespace velmora
