/*
 * Keeps the player's cells, their summed yield and the wider set of alliance cells in step with
 * the server. Messages about the player's own cells end in a new yield sum and a refresh event,
 * while messages about alliance cells change only the set. Add and Remove write to both, and
 * ManorAdjacentBlock walks outward from the city over the set. An exercise takes two steps: its
 * message starts the replay and stores the result, and the event for the replay's end takes that
 * result out and shows it.
 */
#include "models/world/UserManor.h"

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <unordered_set>

#include "base/Containers.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/resources/ResourceComponent.h"
#include "core/world/events/WorldEvents.h"
#include "core/world/grid/WorldGrid.h"
#include "data/TableMgr.h"
#include "data/rows/DRResourceoutput.h"
#include "engine/prefab/Prefab.h"
#include "game/ErrorCodeManager.h"
#include "game/world/CoreRecords.h"
#include "messages/League.h"
#include "messages/Manor.h"
#include "messages/Snapshot.h"
#include "models/Loot.h"
#include "models/ModelManager.h"
#include "models/RequestLayer.h"
#include "models/city/UserCity.h"
#include "models/world/ReplayBattleParam.h"

namespace velmora {
namespace {

constexpr const char* kExerciseEffect = "EFF_linghaishengji_01";
constexpr float kExerciseEffectSeconds = 2;

template <class Manors>
auto FindManor(Manors& manors, Vector2Int cell) {
  return FindIf(manors, [cell](const ManorInfo& manor) { return manor.Position == cell; });
}

// A cell's two coordinates in one key, which no other cell shares, whether or not the cell lies on the grid.
uint64_t CellKey(Vector2Int cell) {
  // Each half goes through uint32_t first, so a negative y cannot spread its sign bits over x. The
  // cell (1, -1) gives 0x00000001FFFFFFFF, where widening -1 directly would set all the upper
  // bits.
  return static_cast<uint64_t>(static_cast<uint32_t>(cell.x)) << 32 | static_cast<uint32_t>(cell.y);
}

// Counts from the record are summed in 64 bits; none is below zero, and the fleet loses no more than it sailed with.
ReplayBattleParam ExerciseReplay(Msg::PbBattle battle) {
  // The battle is taken by value, so rewriting the defender's name below leaves the caller's
  // message as it came.
  ReplayBattleParam replay{.MailId = -1, .BattleId = -1, .IsArmyExercise = true};
  const auto count = [](int64_t value) { return std::max<int64_t>(value, 0); };
  int64_t total = 0;
  int64_t injured = 0;
  int64_t dead = 0;
  for (const Msg::PbSoldier& soldier : battle.Intruder.OrDefault().Soldiers) total += count(soldier.Health);
  for (const Msg::PbSoldierDeath& loss : battle.IntruderDeath) {
    injured += count(loss.InjureNum);
    dead += count(loss.DeathNum);
  }
  // Capping the total first makes the casts below fit, since the dead are held to the total and
  // the injured to what the dead leave. With 100 sailed, 80 dead and 50 injured, the replay shows
  // 80 dead, 20 injured and 100 lost.
  total = std::min<int64_t>(total, std::numeric_limits<int>::max());
  replay.TotalNum = static_cast<int>(total);
  replay.DeadNum = static_cast<int>(std::min(dead, total));
  replay.InjureNum = static_cast<int>(std::min(injured, total - replay.DeadNum));
  replay.LostNum = replay.DeadNum + replay.InjureNum;
  if (battle.Defender) battle.Defender->OwnerName = Localize(battle.Defender->OwnerName).Source();
  replay.BattlePb = MakeRef<Msg::PbBattle>(std::move(battle));
  return replay;
}

}  // namespace

void UserManor::OnInit() {
  ServerModel::OnInit();
  WhileAlive().Subscribe<WorldEvents::EALeagueChange>(
      this, [this](const WorldEvents::EALeagueChange& event) { OnLeagueChange(event.IsLeave); });
  WhileAlive().Subscribe<EAReplayBattleOver>(this, &UserManor::ShowArmyExerciseResult);
}

void UserManor::OnClear() {
  ClearManors();
  m_ManorUpLimit = 0;
  m_LeagueManors.clear();
  // Without this, a replay that closes after the clear would still show the old result.
  m_LigeanceArmyExercise = nullptr;
}

void UserManor::InitData(const Msg::PbUserInfo& user) {
  m_ManorUpLimit = user.ManorUpLimit;
  UpdateManorList(user.Manors);
}

int UserManor::GetManorLv(Vector2Int cell) const {
  const auto manor = FindManor(m_ManorInfos, cell);
  return manor ? manor->ManorLv : 0;
}

UserManor::Yield UserManor::GetManorYield(int level) {
  Yield yield;
  // A level without a row yields nothing, and that is also how a missing level drops out of the
  // total.
  const auto row = TableMgr::FindDataRow<DRResourceoutput>(level);
  if (!row) return yield;
  for (const auto& entry : row->yield) {
    // Entries of the same type add up: 100 and 50 of type 2 give 150. Types of zero or below are
    // skipped.
    if (entry.YieldType > 0) yield[entry.YieldType] += entry.YieldNum;
  }
  return yield;
}

UserManor::Yield UserManor::CalcResourceOutput(const std::vector<ManorInfo>& manors) {
  Yield total;
  for (const ManorInfo& manor : manors) {
    for (const auto& [currency, amount] : GetManorYield(manor.ManorLv)) total[currency] += amount;
  }
  return total;
}

// A breadth-first search from the city. The vector of reached cells doubles as the queue, so the
// loop goes by index, which stays valid when push_back moves the storage. With the city at (5, 5)
// and one alliance cell at (6, 5), the cell (7, 5) may be taken but (8, 5) may not.
bool UserManor::ManorAdjacentBlock(Vector2Int target) const {
  if (FindManor(m_ManorInfos, target)) return false;
  std::vector<Vector2Int> reached{ModelManager::Get<UserCity>().Pos};
  std::unordered_set<int64_t> seen;
  for (size_t next = 0; next < reached.size(); ++next) {
    // The neighbours are an array of their own, so the push_back inside this loop cannot disturb
    // them.
    for (const Vector2Int& neighbour : NearTheGrids(reached[next])) {
      // Tested before the alliance check, because the target itself need not be an alliance cell;
      // only the cells leading to it must be.
      if (neighbour == target) return true;
      const int64_t cellId = WorldGrid::PosToCellId(neighbour);
      // Remembering the cells seen queues each alliance cell at most once, which is what ends the
      // search when cells form a ring.
      if (m_LeagueManors.contains(cellId) && seen.insert(cellId).second) reached.push_back(neighbour);
    }
  }
  return false;
}

std::array<Vector2Int, 4> UserManor::NearTheGrids(Vector2Int cell) {
  return {{{cell.x + 1, cell.y}, {cell.x - 1, cell.y}, {cell.x, cell.y + 1}, {cell.x, cell.y - 1}}};
}

void UserManor::SendGiveUpLigeance(Vector2Int cell) {
  SendRequest(Msg::NcGiveUpLigeance({.GridId = WorldGrid::PosToCellId(cell)}));
}

void UserManor::UpdateManorList(const std::vector<Msg::PbManor>& manors) {
  ClearManors();
  for (const Msg::PbManor& manor : manors) Add(manor);
  // Add leaves the yield alone, so it is summed once, after the whole list is in. No event fires
  // on this path.
  UpdateResources();
}

void UserManor::ClearManors() {
  m_ManorInfos.clear();
  m_YieldDic.clear();
}

void UserManor::Add(const Msg::PbManor& manor) {
  if (!HasRecord(manor, manor.Pos)) return;
  m_ManorInfos.push_back({ToCore(*manor.Pos), manor.State, manor.OccupyTime, manor.ManorLv});
  // The player's own cells go into the alliance set too, so that the search can pass through them.
  AddLeagueManor(m_ManorInfos.back().Position);
}

void UserManor::Remove(Vector2Int cell) {
  const auto manor = std::ranges::find(m_ManorInfos, cell, &ManorInfo::Position);
  if (manor != m_ManorInfos.end()) m_ManorInfos.erase(manor);
  RemoveLeagueManor(cell);
}

void UserManor::FireEventRefreshManor() {
  UpdateResources();
  EARefreshManor::Fire();
}

void UserManor::On(const Msg::NsAddManor& message) {
  if (HasRecord(message, message.Manor)) Add(*message.Manor);
  FireEventRefreshManor();
}

void UserManor::On(const Msg::NsRemoveManor& message) {
  if (HasRecord(message, message.Pos)) Remove(ToCore(*message.Pos));
  FireEventRefreshManor();
}

void UserManor::On(const Msg::NsUpdateManor& message) {
  // The first territory held at each cell, looked up once for each entry of the update.
  std::unordered_map<uint64_t, ManorInfo*> held;
  held.reserve(m_ManorInfos.size());
  // The pointers lead into m_ManorInfos and hold only while nothing is added or removed, so the
  // loop below writes fields and no more. For a repeated cell, emplace keeps the first entry, the
  // same one that FindManor would return.
  for (ManorInfo& manor : m_ManorInfos) held.emplace(CellKey(manor.Position), &manor);
  for (const Msg::PbManor& record : message.Manors) {
    if (!HasRecord(record, record.Pos)) continue;
    const auto found = held.find(CellKey(ToCore(*record.Pos)));
    // An update never adds a territory; a cell not held is passed over.
    if (found == held.end()) continue;
    found->second->State = record.State;
    found->second->ManorLv = record.ManorLv;
  }
  m_ManorUpLimit = message.UpLimit;
  FireEventRefreshManor();
}

// The alliance's cells.

void UserManor::AddLeagueManor(Vector2Int cell) { m_LeagueManors.insert(WorldGrid::PosToCellId(cell)); }

void UserManor::RemoveLeagueManor(Vector2Int cell) { m_LeagueManors.unordered_erase(WorldGrid::PosToCellId(cell)); }

void UserManor::AddLeagueManors(const std::vector<int64_t>& cellIds) {
  for (const int64_t cellId : cellIds) AddLeagueManor(WorldGrid::CellIdToPos(cellId));
}

void UserManor::RemoveLeagueManors(const std::vector<int64_t>& cellIds) {
  for (const int64_t cellId : cellIds) RemoveLeagueManor(WorldGrid::CellIdToPos(cellId));
}

// Leaving cuts the set back to the player's own cells. Joining needs no step here, as the
// alliance's cells come in through the messages below.
void UserManor::OnLeagueChange(bool isLeave) {
  if (!isLeave) return;
  m_LeagueManors.clear();
  for (const ManorInfo& manor : m_ManorInfos) AddLeagueManor(manor.Position);
}

void UserManor::On(const Msg::NsAddLeagueLigeance& message) { AddLeagueManors(message.GridIds); }

void UserManor::On(const Msg::NsRemoveLeagueLigeance& message) { RemoveLeagueManors(message.GridIds); }

void UserManor::On(const Msg::NsLeagueLigeanceChange& message) {
  // Removal goes first, so a cell named in both lists ends up in the set.
  RemoveLeagueManors(message.RemoveGrids);
  AddLeagueManors(message.AddGrids);
}

void UserManor::On(const Msg::NsLeagueBaseInfo& message) { AddLeagueManors(message.Manors); }

// The exercise.

void UserManor::On(const Msg::NsLigeanceArmyExercise& message) {
  if (!HasRecord(message, message.BattlePb)) return;
  EAExercise::FireNow(ExerciseReplay(*message.BattlePb));
  // The whole message is kept, since the outcome, the cell and the loot are read only when the
  // replay ends. A later exercise replaces one still waiting.
  m_LigeanceArmyExercise = MakeRef<Msg::NsLigeanceArmyExercise>(message);
}

void UserManor::ShowArmyExerciseResult() {
  // The slot is emptied before anything is shown, so each result appears once. The end of a replay
  // with no exercise waiting finds null and shows nothing.
  const auto exercise = std::exchange(m_LigeanceArmyExercise, nullptr);
  if (!exercise) return;
  if (exercise->Result != Msg::EFightResule::FrIntruderWin) {
    return ErrorCodeManager::ShowLocalizedMessage("MilitaryExerciseText5");
  }
  ErrorCodeManager::ShowLocalizedMessage("MilitaryExerciseText4");
  PlayArmyExerciseEffect(WorldGrid::GridToWorld(ToCore(exercise->GridPos.OrDefault())));
  if (!exercise->Loots.empty()) EAArmyExerciseLoot::Fire(ToLootResults(exercise->Loots));
}

// The first call loads the prefab, and the callback makes the instance and calls back in here to
// play it. Later calls find the instance and skip the load.
void UserManor::PlayArmyExerciseEffect(Vector3 position) {
  if (!m_ArmyExerciseEffect) {
    const auto play = [this, position](const Ref<Prefab>& effect) {
      // Tested again because a second call may have started its own load before the first one
      // finished; both then share one instance.
      if (!m_ArmyExerciseEffect) m_ArmyExerciseEffect = effect->Instantiate();
      PlayArmyExerciseEffect(position);
    };
    return GameCore::Resource().Load<Prefab>(AssetUtility::GetEffectAssetPath(kExerciseEffect), {this, play});
  }
  m_ArmyExerciseEffect->SetActive(true);
  m_ArmyExerciseEffect->SetPosition(position);
  GameCore::Timer().AddTask(kExerciseEffectSeconds, false, {this, &UserManor::PlayArmyExerciseCallback});
}

void UserManor::PlayArmyExerciseCallback() {
  // Hidden rather than destroyed, so the next win can play it without loading.
  if (m_ArmyExerciseEffect) m_ArmyExerciseEffect->SetActive(false);
}

void UserManor::NcLigeanceArmyExercise(int64_t gridId, int32_t staffId) {
  SendRequest(Msg::NcLigeanceArmyExercise({.GridId = gridId, .StaffId = staffId}));
}

}  // namespace velmora
