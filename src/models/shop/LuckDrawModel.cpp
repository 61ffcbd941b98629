#include "models/shop/LuckDrawModel.h"

#include <algorithm>

#include "base/Containers.h"
#include "base/Parse.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "data/TableMgr.h"
#include "data/rows/DRPub.h"
#include "messages/Item.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/RequestLayer.h"
#include "models/player/RedDotModel.h"
#include "models/player/UserInfo.h"

namespace velmora {
namespace {

constexpr int kDrawSucceeded = 1;

void SetBadge(int count) { ModelManager::Get<RedDotModel>().SetRedDotNumLocal(Msg::ERedDotId::LuckDraw, count); }

// A pub for newcomers closes some time after the account was made.
bool HasClosed(const DRPub& pub) {
  if (ELuckDrawOpenType{pub.Opencondition} != ELuckDrawOpenType::CreateUserTime) return false;
  const auto seconds = TryParse<int64_t>(pub.Timepara);
  if (!seconds) {
    Log::Error("The Timepara of pub {0} is not a whole number.", pub.Id);
    return true;
  }
  return ModelManager::Get<UserInfo>().CreateTick + *seconds * kTicksPerSecond <= ClientCoreTimeHelper::ClientTicks();
}

int FreeDrawCooldown(int pubId) {
  const auto pub = TableMgr::FindDataRow<DRPub>(pubId);
  if (!pub) Log::Error("cannot found drpub {0}", pubId);
  return pub && !HasClosed(*pub) && pub->Timecd >= 1 ? pub->Timecd : LuckDrawModel::LuckDrawInfo::kNoFreeDraw;
}

}  // namespace

LuckDrawModel::LuckDrawInfo::LuckDrawInfo(const Msg::PBLuckDrawInfo& info)
    : TableId(info.LuckDrawTableId),
      LastDrinkOneTimeStamp(info.LastDrinkOneTimeStamp),
      LastDringTenTimeStamp(info.LastDrinkTenTimeStamp),
      LastFreeTime(info.LastFreeTimeStamp),
      IsOpen(info.IsOpen),
      m_FreeTimeCd(FreeDrawCooldown(TableId)) {}

int64_t LuckDrawModel::LuckDrawInfo::NextFreeDownTime() const {
  const int64_t wait = LastFreeTime + m_FreeTimeCd * kTicksPerSecond - ClientCoreTimeHelper::ClientTicks();
  // Rounded up, so that the draw is free, and its badge lit, only once it has fallen due. A clock set back by a broken
  // server puts the last free round in the future; the next is a wait away at most.
  return std::clamp<int64_t>((wait + kTicksPerSecond - 1) / kTicksPerSecond, 0, std::max(m_FreeTimeCd, 0));
}

void LuckDrawModel::OnClear() {
  m_LuckDrawInfos.clear();
  m_BadgeTimers.End();
}

void LuckDrawModel::GetLuckDrawInfos() { SendRequest(Msg::NcGetLuckDrawInfos()); }

Ref<LuckDrawModel::LuckDrawInfo> LuckDrawModel::GetLuckDrawInfoById(int pubId) const {
  const auto pub = FindIf(m_LuckDrawInfos, [pubId](const Ref<LuckDrawInfo>& each) { return each->TableId == pubId; });
  return pub ? *pub : nullptr;
}

void LuckDrawModel::On(const Msg::NsResponseLuckDrawInfos& message) {
  SetBadge(0);
  Rebuild(message.Infos);
}

void LuckDrawModel::On(const Msg::NsLuckDraw& message) {
  SetBadge(0);
  if (message.IsSucc != kDrawSucceeded) return;

  std::vector<LuckDrawReward> rewards;
  for (const Msg::PbLuckDrawReward& result : message.Results) {
    if (HasRecord(message, result.Reward)) rewards.push_back(LuckDrawReward::FromLoot(*result.Reward, result.IsHero));
  }
  EALuckDrawResult::Fire(std::move(rewards));
  Rebuild(message.Infos);
  UserLuckDrawInfosRefresh::Fire();
}

void LuckDrawModel::Rebuild(const std::vector<Msg::PBLuckDrawInfo>& infos) {
  // The waits of the last report end with it, so that a pub that has closed or changed since lights no badge.
  OnClear();
  for (const Msg::PBLuckDrawInfo& info : infos)
    WatchFreeDraw(*m_LuckDrawInfos.emplace_back(MakeRef<LuckDrawInfo>(info)));
}

void LuckDrawModel::WatchFreeDraw(const LuckDrawInfo& pub) {
  if (pub.m_FreeTimeCd == LuckDrawInfo::kNoFreeDraw) return;
  const int64_t wait = pub.NextFreeDownTime();
  if (wait == 0) {
    SetBadge(1);
  } else {
    GameCore::Timer().AddTask(static_cast<float>(wait), /*repeat=*/false, {&m_BadgeTimers, [] { SetBadge(1); }});
  }
}

void LuckDrawModel::NcLuckDrawOneCup(int32_t pubTableId) {
  SendRequest(Msg::NcLuckDrawOneCup({.PubTableId = pubTableId}));
}

void LuckDrawModel::NcLuckDrawTenCup(int32_t pubTableId) {
  SendRequest(Msg::NcLuckDrawTenCup({.PubTableId = pubTableId}));
}

}  // namespace velmora
