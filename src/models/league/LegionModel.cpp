/*
 * Keeps the list of rallies in step with the server and sends the player's orders about them. The
 * order methods only send a request; the list changes in the On handlers and in OnClear, so a
 * rally just launched is not in it until a message brings it. Records are shared through Ref and
 * updated in place, so a screen that holds one sees later changes without asking again. A full
 * sync replaces the list, while the other messages touch one rally by its id.
 */
#include "models/league/LegionModel.h"

#include <unordered_map>

#include "base/Containers.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "game/ErrorCodeManager.h"
#include "messages/Legion.h"
#include "models/ModelManager.h"
#include "models/RequestLayer.h"
#include "models/ServerTime.h"
#include "models/city/UserCity.h"
#include "models/heroes/Staff.h"
#include "models/player/UserInfo.h"

namespace velmora {
namespace {

int64_t PlayerId() { return ModelManager::Get<UserInfo>().UserId; }

}  // namespace

// Overwrites every field, Id included, so the caller must pass the message of the same rally or
// the record changes its identity within the list.
void LegionModel::Legion::Update(const Msg::PbLegion& legion) {
  Id = legion.Id;
  State = legion.State;
  LaunchTime = legion.LaunchTime;
  Latency = legion.Latency;
  Origin = legion.Origin;
  Destination = legion.Destination;
  Commander = legion.Commander;
  TargetPlayer = legion.TargetPlayer;
  TargetCreep = legion.TargetCreep;
}

// Latency less the whole seconds since the launch: with a Latency of 300, 120 seconds after
// LaunchTime gives 180, and 330 seconds after gives -30. The result is not cut off at 0, so a
// countdown must deal with negative values itself.
int LegionModel::Legion::TimeLeft() const {
  return ClampSecondsToInt(Latency - WholeSecondsBetween(LaunchTime, ClientCoreTimeHelper::ClientTicks()));
}

// Null when no rally has this id, which callers must test; the On handlers rely on it to tell a
// known rally from a new one.
Ref<LegionModel::Legion> LegionModel::GetLegion(int64_t id) const {
  const auto legion = FindIf(m_Legions, [id](const Ref<Legion>& each) { return each->Id == id; });
  return legion ? *legion : nullptr;
}

bool LegionModel::HasLegionCommandedByCurrentPlayer() const {
  return std::ranges::any_of(m_Legions, [](const Ref<Legion>& legion) { return legion->Commander == PlayerId(); });
}

void LegionModel::SyncLegions() { SendRequest(Msg::NcSyncLegion({.UserId = PlayerId()})); }

// Either targetPlayer or targetCreep is expected to be 0, and that is not tested here. The latency
// is in seconds.
void LegionModel::LaunchLegion(int64_t destination, int64_t targetPlayer, int targetCreep, int latency,
                               bool breakShield, int staff, const Soldiers& armies) {
  SendRequest(Msg::NcAssembleLegion({.Destination = destination,
                                     .TargetPlayer = targetPlayer,
                                     .TargetCreep = targetCreep,
                                     .Latency = latency,
                                     .BreakShield = breakShield,
                                     .Army = MakePbArmy(staff, armies),
                                     .UserId = PlayerId()}));
}

void LegionModel::JoinLegion(int64_t legionId, bool breakShield, int staff, const Soldiers& armies) {
  SendRequest(Msg::NcJoinLegion(
      {.LegionId = legionId, .BreakShield = breakShield, .Army = MakePbArmy(staff, armies), .UserId = PlayerId()}));
}

void LegionModel::DisbandLegion(int64_t legionId) {
  SendRequest(Msg::NcDisbandLegion({.LegionId = legionId, .UserId = PlayerId()}));
}

void LegionModel::RecallLegion(int64_t legionId) {
  SendRequest(Msg::NcRecallLegion({.LegionId = legionId, .UserId = PlayerId()}));
}

void LegionModel::RecallFromLegion(int64_t legionId) {
  SendRequest(Msg::NcRecallFromLegion({.LegionId = legionId, .UserId = PlayerId()}));
}

// UserId is the member to remove here, and the player goes in KickerId. In the other orders UserId
// is the player, so the two must not be swapped.
void LegionModel::KickFromLegion(int64_t legionId, int64_t userId) {
  SendRequest(Msg::NcKickFromLegion({.LegionId = legionId, .UserId = userId, .KickerId = PlayerId()}));
}

Msg::PbArmy LegionModel::MakePbArmy(int staff, const Soldiers& armies) {
  const UserCity& city = ModelManager::Get<UserCity>();
  Msg::PbArmy army({.OwnerId = PlayerId(),
                    .Pos = Msg::PbVector2({.X = city.Pos.x, .Y = city.Pos.y}),
                    .OwnerName = ModelManager::Get<UserInfo>().UserName,
                    .CityId = city.ObjId(),
                    .StaffId = staff});
  // A staff row without a team is allowed: the army then goes out with no heroes listed.
  if (const auto team = ModelManager::Get<Staff>().GetTeam(staff)) {
    for (const int hero : team->Heroes) army.AddHeros().TableId = hero;
  }
  // Health carries the number of soldiers: 50 of row 7 become TableId 7 with Health 50. Entries
  // with a count of 0 are not filtered out.
  for (const auto& [soldier, count] : armies)
    army.Soldiers.push_back(Msg::PbSoldier({.TableId = soldier, .Health = count}));
  return army;
}

// Reusing the record passed in is what keeps the Refs held elsewhere current. A new record is not
// added to the list here; that is left to the caller.
Ref<LegionModel::Legion> LegionModel::Updated(const Msg::PbLegion& legion, Ref<Legion> record) {
  if (!record) record = MakeRef<Legion>();
  record->Update(legion);
  return record;
}

void LegionModel::On(const Msg::NsSyncLegion& message) {
  // The records held, by id, looked up once for each rally of the sync; under an id held twice, the first, as
  // GetLegion gives it.
  std::unordered_map<int64_t, Ref<Legion>> held;
  held.reserve(m_Legions.size());
  for (const Ref<Legion>& legion : m_Legions) held.emplace(legion->Id, legion);
  std::vector<Ref<Legion>> legions;
  legions.reserve(message.Legions.size());
  // The new list follows the order of the message. A rally that the message leaves out is dropped,
  // and an empty message empties the list.
  for (const Msg::PbLegion& legion : message.Legions) {
    const auto found = held.find(legion.Id);
    legions.push_back(Updated(legion, found == held.end() ? nullptr : found->second));
  }
  m_Legions = std::move(legions);
}

void LegionModel::On(const Msg::NsLegionAssembled& message) {
  // Must come first, since the lines below dereference the nested record.
  if (!HasRecord(message, message.Legion)) return;
  const Ref<Legion> legion = Updated(*message.Legion, GetLegion(message.Legion->Id));
  // The update above does not add to the list, so a rally still missing from it is new. One
  // announced again is only updated, not listed twice.
  if (!GetLegion(legion->Id)) m_Legions.push_back(legion);
  if (legion->Commander == PlayerId()) ErrorCodeManager::ShowLocalizedMessage("message1113");
}

void LegionModel::On(const Msg::NsLegionDisbanded& message) {
  std::erase_if(m_Legions, [&](const Ref<Legion>& legion) { return legion->Id == message.LegionId; });
}

void LegionModel::On(const Msg::NsLegionUpdated& message) {
  if (!HasRecord(message, message.Legion)) return;
  // An update for an unknown id is ignored; unlike NsLegionAssembled, it never adds a rally.
  if (const auto legion = GetLegion(message.Legion->Id)) legion->Update(*message.Legion);
}

}  // namespace velmora
