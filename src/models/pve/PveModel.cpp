/*
 * Decides whether the player may enter a dungeon, starts a new run or resumes a suspended one, and
 * tracks the standing that the server and the screens report. The ways in first look for a save
 * file: EnterDream and QuickEnterPve then ask the player, while EnterNoviceInstance resumes at
 * once. A suspended run is known twice, by the file on this device and by m_LeaveInstanceId, and
 * ForgetSuspendedRun drops both. Screens learn of the outcome through events. The save path and
 * the layer keys carry the player's id, so UserInfo has to be filled before they are used.
 */
#include "models/pve/PveModel.h"

#include "base/Containers.h"
#include "base/Files.h"
#include "base/Strings.h"
#include "core/world/events/WorldEvents.h"
#include "core/world/scene/SceneManager.h"
#include "data/TableMgr.h"
#include "data/rows/DRCitybasics.h"
#include "data/rows/DRInstance.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/Pve.h"
#include "dungeon/save/SaveFile.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/StoragePaths.h"
#include "game/ErrorCodeManager.h"
#include "messages/Pve.h"
#include "models/ModelManager.h"
#include "models/RequestLayer.h"
#include "models/city/BuildingEntryEvents.h"
#include "models/player/UserInfo.h"
#include "models/pve/PveScreenParams.h"

namespace velmora {
namespace {

using pve::PveInstanceModeType;

// Stands for "no condition" in the unlock columns of Citybasics, and is what GetQuickEntryPveId
// returns when its row is missing.
constexpr int kNone = -1;
constexpr int kCityHallEntry = 1;
constexpr int kDungeonBuilding = 2;

int64_t PlayerId() { return ModelManager::Get<UserInfo>().UserId; }

// An id below 1 names no dungeon (a harbour entry without one has -1), so there is no row to look for.
Ptr<const DRInstance> InstanceRow(int instanceId) {
  return instanceId < 1 ? nullptr : pve::EntityHelper::GetEntityDefineTable<DRInstance>(instanceId);
}

}  // namespace

// One file for each player on the device: player 42 has pve_42.json. A new run that is suspended
// takes the place of the one before.
std::filesystem::path PveModel::SavePath() {
  return StoragePaths::Instance().Persistent / Format("{0}_{1}.json", "pve", PlayerId());
}

// For player 42 and dungeon 1033000 the key is Pve_42_1033000. Changing the format would lose
// sight of the layers already stored, and CheckUnlock would lock buildings again.
std::string PveModel::BestLayerKey(int instanceId) { return Format("Pve_{0}_{1}", PlayerId(), instanceId); }

// Runs over UTF-16 units and not bytes, so text outside ASCII has to be converted first. Units at
// even places feed the first sum and those at odd places the second: for "ab" they become 177604
// and 177607. The sums are unsigned because they are meant to wrap, which in a signed type would
// be undefined. A zero unit ends the text. The server is sent this number, so the arithmetic must
// not change on one side alone.
int32_t PveModel::DataHash(std::string_view text) {
  uint32_t sums[2] = {5381, 5381};
  size_t position = 0;
  for (const char16_t unit : ToUtf16(text)) {
    if (unit == 0) break;
    uint32_t& sum = sums[position++ % 2];
    sum = (sum * 33) ^ unit;
  }
  return static_cast<int32_t>(sums[0] + sums[1] * 1566083941u);
}

void PveModel::OnClear() {
  // The music delegate is installed from outside and not by a login, so it is carried across the
  // reset; without this a resumed run would have no function to call. The other members return to
  // their defaults, IsNovicePveModel to true.
  auto playMusic = PlayDungeonMusic;
  *this = {};
  PlayDungeonMusic = std::move(playMusic);
}

void PveModel::On(const Msg::NsInitPveInfo& message) {
  UserPveSprite = message.Sprite;
  UserPveReviveCount = message.ReviveCount;
  UserPveInstanceId = message.InstanceId;
  m_IsEnterPve = message.IsEnterPve;
  m_IsNovicePve = message.IsNovicePve;
  m_IsGuidePveFighting = message.IsGuidePveFighting;
  enabledIds = message.EnabledIds;
  heroIds = message.HeroIds;
  m_LeaveInstanceId = message.LeaveInstanceId;
  EARefreshBuildingEntryState::Fire();
}

bool PveModel::IsHaveId(int instanceId) const { return Contains(enabledIds, instanceId); }

// An id without a row is of no type, so the answer is false whichever type is asked for.
bool PveModel::IsInstanceType(int instanceId, PveInstanceModeType type) {
  const auto row = InstanceRow(instanceId);
  return row && PveInstanceModeType{row->Type} == type;
}

bool PveModel::IsLeave(int instanceId, bool isLeaveData) {
  if (!isLeaveData) return instanceId == m_LeaveInstanceId;
  // A daily dungeon is never held up by a saved run, and testing that first spares reading the
  // file. For the others any saved run counts, whichever dungeon it belongs to.
  return !IsInstanceType(instanceId, PveInstanceModeType::Daily) && GetPve();
}

Ref<pve::Pve> PveModel::GetPve() {
  pve::SaveFile::Loaded saved = pve::SaveFile::Read(SavePath());
  // The text is kept next to the run parsed from it, so that EnterDreamLeaveConfirm hashes the
  // very text that it resumes from. Each call replaces it.
  m_JsonStr = std::move(saved.text);
  return saved.run;
}

// Both conditions have to hold, and kNone switches either off. With UnlockPlayer 5, UnlockDungeon
// 1033000 and UnlockDungeonF 10, a player of level 5 whose best layer there is 10 gets in; level 4
// or layer 9 does not. An unknown row counts as locked.
bool PveModel::CheckUnlock(int id) {
  const auto row = TableMgr::GetDataRow<DRCitybasics>(id);
  if (!row) return false;
  if (row->UnlockPlayer != kNone && ModelManager::Get<UserInfo>().UserLevel < row->UnlockPlayer) return false;
  return row->UnlockDungeon == kNone ||
         Preferences::Instance().GetInt(BestLayerKey(row->UnlockDungeon)) >= row->UnlockDungeonF;
}

// The first row that leads to the dungeon wins; when none does, the result is the id 0.
BuildingID PveModel::GetEntryId(int pveId) {
  for (const DRCitybasics& row : TableMgr::Rows<DRCitybasics>()) {
    if (row.DungeonID == pveId) return BuildingID{row.Id};
  }
  return BuildingID{};
}

// The suspended run's dungeon or else the last of the endless ones that are unlocked.
int PveModel::GetQuickEntryPveId() const {
  if (IsHaveId(m_LeaveInstanceId)) return m_LeaveInstanceId;
  // This is a row of Citybasics and not a dungeon. If no endless dungeon is unlocked, the dungeon
  // of row 1 is the answer; if rows 4 and 7 are unlocked, that of row 7.
  int best = kCityHallEntry;
  for (const DRCitybasics& row : TableMgr::Rows<DRCitybasics>()) {
    const bool isEndless = row.BuildingType == kDungeonBuilding && row.DungeonID >= 1 &&
                           IsInstanceType(row.DungeonID, PveInstanceModeType::Endless);
    if (isEndless && CheckUnlock(row.Id)) best = std::max(best, row.Id);
  }
  const auto row = TableMgr::GetDataRow<DRCitybasics>(best);
  return row ? row->DungeonID : kNone;
}

bool PveModel::OfferToResume(int instanceId) {
  if (!IsLeave(instanceId, true)) return false;
  EAOfferToResume::FireNow();
  return true;
}

void PveModel::EnterDream(int id, int instanceId, Action action) {
  if (OfferToResume(instanceId)) return;
  EAShowDungeon::FireNow(OpenDetailInfoParam{.CityId = id, .InstanceId = instanceId, .action = std::move(action)});
}

bool PveModel::QuickEnterPve(Action action) {
  // The id may be kNone. It has no row and so is not daily, which means a saved run is still
  // offered; the default dungeon steps in afterwards, when there is nothing to resume.
  const int instanceId = GetQuickEntryPveId();
  if (OfferToResume(instanceId)) return false;
  EAShowDungeon::FireNow(
      OpenDetailInfoParam{.InstanceId = instanceId < 1 ? kDefaultDungeonId : instanceId, .action = std::move(action)});
  return true;
}

void PveModel::EnterNoviceInstance(int instanceId) {
  if (IsLeave(instanceId, true)) return EnterDreamLeaveConfirm();
  SendRequest(
      Msg::NcPveStart({.InstanceId = instanceId, .HeroIds = heroIds, .IsNovicePve = instanceId == kNoviceDungeonId}));
}

// Every run's start tells the player's standing; the hero selection starts every run but the tutorial's, and tells
// of its refusal.
void PveModel::On(const Msg::NsPveStart& message) {
  // A refusal leaves the standing as it was. During the guided fight no hero selection is open to
  // report it, so it is shown here.
  if (!message.ErrorMsgKey.empty()) {
    if (m_IsGuidePveFighting) ErrorCodeManager::ShowLocalizedMessage(message.ErrorMsgKey);
    return;
  }
  m_IsEnterPve = message.IsEnterPve;
  m_IsNovicePve = message.IsNovicePve;
  if (!m_IsGuidePveFighting) return;
  if (heroIds.empty()) return Log::Error("The guided run has no captain.");
  // The party may have fewer than three heroes, and an empty place may hold a negative id; both
  // become 0. Heroes 12 and -1 give captain 12 and no mates. The captain has no such fallback,
  // hence the check above.
  const auto mate = [this](int place) { return IsValidIndex(heroIds, place) ? std::max(0, heroIds[place]) : 0; };
  WorldEvents::InstanceHeroSelectedEvent::Fire(WorldEvents::PveStartParam(
      /*isTem=*/false, /*userInfoId=*/0,
      {kNone, UserPveInstanceId, heroIds.front(), mate(1), mate(2), message.Blood, message.Attack, message.Intelligence,
       message.Seed, message.LayerCount, message.CaptainStar, message.FirstMateStar, message.SecondMateStar,
       message.EnterPveCountPreDay}));
}

// The text must be the one that data was read from, as the server gets the hash of the one and the
// dungeon and row of the other.
void PveModel::RequestRestore(const pve::PveData& data, std::string_view saveText, bool withParty) {
  Msg::NcPveRestorePve request(
      {.InstanceId = data.instanceZoneId, .DataHash = DataHash(saveText), .CurrentRow = data.currentRow});
  if (withParty) request.HeroIds = data.heroIdsList;
  SendRequest(request);
}

// Reads the file again and does nothing if there is no run. The local reply at the end fires
// EAResumeRun at once; the server's own reply may fire it a second time, so its listeners must
// bear that.
void PveModel::EnterDreamLeaveConfirm() {
  const Ref<pve::Pve> run = GetPve();
  if (!run) return;
  const pve::PveData& data = *run->pveData;
  RequestRestore(data, m_JsonStr, /*withParty=*/true);
  if (const auto row = InstanceRow(data.instanceZoneId)) PlayDungeonMusic(row->Id);
  // The run is on this device, so there is no need to wait for the server.
  On(Msg::NsPveRestorePve({.IsTemporarily = true, .IsIdIdentical = true}));
}

void PveModel::On(const Msg::NsPveRestorePve& message) {
  if (message.IsIdIdentical) EAResumeRun::FireNow();
}

void PveModel::On(const Msg::NsPveSettlementResult& message) { m_IsNovicePve = message.IsNovicePve; }

void PveModel::RunStarted(int instanceId) { m_IsNovicePve = instanceId == kNoviceDungeonId; }

void PveModel::NoviceBossSunk() { m_IsNovicePve = false; }

void PveModel::GuidedFightBegun() { m_IsGuidePveFighting = false; }

void PveModel::FirstLandingsShown() {
  if (!IsNovicePveModel) return;
  m_IsEnterPve = true;
  m_IsNovicePve = false;
}

void PveModel::RunSuspended(int instanceId) {
  m_LeaveInstanceId = instanceId;
  EARefreshBuildingEntryState::Fire();
}

void PveModel::ForgetSuspendedRun() {
  // File and id both go before the event, so a listener that looks for a run to resume no longer
  // finds one.
  RemoveOwnFile(SavePath());
  m_LeaveInstanceId = 0;
  EARefreshBuildingEntryState::Fire();
}

void PveModel::EnterPveInstance() { SceneManager::EnterInstance(); }

void PveModel::LeavePveInstance() { SceneManager::LeaveInstance(); }

void PveModel::NcPveStage(int32_t instanceId, std::vector<std::string> events, int32_t currentRow) {
  SendRequest(Msg::NcPveStage({.InstanceId = instanceId, .Events = std::move(events), .CurrentRow = currentRow}));
}

void PveModel::NcPveSettlementLocal(int32_t instanceId, std::vector<std::string> events, int32_t currentRow,
                                    int32_t admiralExp) {
  SendRequest(Msg::NcPveSettlementLocal(
      {.InstanceId = instanceId, .Events = std::move(events), .CurrentRow = currentRow, .AdmiralExp = admiralExp}));
}

void PveModel::NcPveRevive() { SendRequest(Msg::NcPveRevive()); }

void PveModel::NcPveStart(int32_t instanceId, std::vector<int32_t> heroIds, bool isNovicePve) {
  SendRequest(Msg::NcPveStart({.InstanceId = instanceId, .HeroIds = std::move(heroIds), .IsNovicePve = isNovicePve}));
}

}  // namespace velmora
