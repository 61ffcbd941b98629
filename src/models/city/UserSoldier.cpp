#include "models/city/UserSoldier.h"

#include <numeric>

#include "base/Containers.h"
#include "base/Log.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "game/ErrorCodeManager.h"
#include "messages/College.h"
#include "messages/March.h"
#include "messages/Snapshot.h"
#include "messages/Soldier.h"
#include "models/RequestLayer.h"
#include "models/ServerTime.h"
#include "models/city/SoldierHelper.h"
#include "models/research/CollegeTechMgr.h"

namespace velmora {
namespace {

UserSoldier::Soldier ToSoldier(const Msg::PbUserSoldier& entry) {
  return {.Injuer = entry.Injuer, .Garrison = entry.Garrison, .March = entry.March};
}

// The snapshot's record and the push have the same fields.
template <class Wire>
UserSoldier::CrueProcess ToCure(const Wire& cure) {
  if (cure.TableIDs.size() != cure.Counts.size()) Log::Error("A cure's soldier ids and counts do not pair up.");
  std::vector<size_t> order(std::min(cure.TableIDs.size(), cure.Counts.size()));
  std::iota(order.begin(), order.end(), 0);
  std::ranges::stable_sort(order, {}, [&](size_t i) { return SoldierHelper::SortKey(cure.TableIDs[i]); });

  UserSoldier::CrueProcess process{
      .TimerId = cure.TimerId, .StartTick = cure.StartTick, .EndTick = cure.EndTick, .TotalTime = cure.TotalTime};
  for (const size_t i : order) {
    process.TableIds.push_back(cure.TableIDs[i]);
    process.Counts.push_back(cure.Counts[i]);
  }
  return process;
}

// The id of the best soldier of this type that can be trained, or 0.
int UnlockedSoldier(Msg::ESoldierType type) {
  if (type <= Msg::ESoldierType::StInvlid || type >= Msg::ESoldierType::StNum) return 0;
  const int first = EnumValue(Msg::TechnologyAttributeType::EtUnlockSwordsman);
  return CollegeTechMgr::GetAttributeValue(Msg::TechnologyAttributeType{first + EnumValue(type) - 1});
}

}  // namespace

int UserSoldier::CrueProcess::RemainSecond() const { return SecondsUntil(EndTick); }

// The span from start to end covers a record whose whole time came in another unit. A server may leave the start
// tick out, and an end alone is no length; nor is a span that ends before it starts.
int UserSoldier::CrueProcess::TotalSecond() const {
  const int64_t span = StartTick > 0 ? WholeSecondsBetween(StartTick, EndTick) : 0;
  return ClampSecondsToInt(std::max({ClientCoreTimeHelper::ToSeconds(TotalTime), span, int64_t{0}}));
}

int64_t UserSoldier::CrueProcess::CureCount() const {
  return std::accumulate(Counts.begin(), Counts.end(), int64_t{0});
}

void UserSoldier::InitData(const Msg::PbUserInfo& user) {
  SoldierDic.clear();
  for (const Msg::PbUserSoldier& entry : user.Soldiers) {
    if (!SoldierDic.emplace(entry.TableId, ToSoldier(entry)).second)
      Log::Error("SoldierDic key {0} duplicated.", entry.TableId);
  }
  if (user.Cure) Cure = ToCure(*user.Cure);
  EAUserArmyInit::Fire();
}

void UserSoldier::Refresh(const std::vector<Msg::PbUserSoldier>& soldiers) {
  for (const Msg::PbUserSoldier& entry : soldiers) SoldierDic[entry.TableId] = ToSoldier(entry);
  EAUserArmyUpdate::Fire();
}

bool UserSoldier::IsSoldierUnlock(Msg::ESoldierType type) { return UnlockedSoldier(type) > 0; }

int UserSoldier::GetSolderProductMaxLevel(Msg::ESoldierType type) {
  return UnlockedSoldier(type) % SoldierHelper::kIdsPerType;
}

void UserSoldier::On(const Msg::NsTrainingComplete& message) {
  SoldierDic[message.TableID].Garrison += message.Num;
  EAUserArmyUpdate::Fire();
}

void UserSoldier::On(const Msg::NsUserSoldiers& message) { Refresh(message.Soldiers); }

void UserSoldier::On(const Msg::NsMarchArrive& message) { Refresh(message.Soldiers); }

void UserSoldier::On(const Msg::NsCureBegin& message) {
  Cure = ToCure(message);
  // A push gives the whole time in seconds, the login's record in ticks: the model keeps ticks for every reader.
  Cure.TotalTime = ClientCoreTimeHelper::ToTicks(message.TotalTime);
  for (size_t i = 0; i < Cure.TableIds.size(); ++i) {
    if (const auto soldier = FindValue(SoldierDic, Cure.TableIds[i]))
      soldier->Injuer = std::max(soldier->Injuer - Cure.Counts[i], 0);
  }
  EAUserArmyUpdate::Fire();
}

void UserSoldier::On(const Msg::NsCureComplete& message) {
  ErrorCodeManager::ShowLocalizedMessage("Treatmentcancellation_1");
  Cure.Clear();
  Refresh(message.Soldiers);
}

void UserSoldier::NcCureCompleteImmediately(int64_t timerId) {
  SendRequest(Msg::NcCureCompleteImmediately({.TimerId = timerId}));
}

void UserSoldier::NcCureCancel() { SendRequest(Msg::NcCureCancel()); }

void UserSoldier::NcCureSoldier(const Msg::NcCureSoldier& request) { SendRequest(request); }

void UserSoldier::NcCureSoldierImmediately(const Msg::NcCureSoldierImmediately& request) { SendRequest(request); }

}  // namespace velmora
