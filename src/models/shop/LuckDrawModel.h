#pragma once

#include <vector>

#include "base/Enum.h"
#include "models/ServerModel.h"
#include "models/heroes/HeroScreenParams.h"

namespace velmora {

// When a pub is open: the column Opencondition of Pub.
VELMORA_ENUM(ELuckDrawOpenType, Elnone, Alaways, WorldEvent, NormalTime, ServerTime, CreateUserTime);

// The pubs at which the player draws heroes and items, and the badge for a free draw.
class LuckDrawModel : public ServerModel<LuckDrawModel> {
 public:
  // The requests that the screens send; each builds its message and sends it.
  static void NcLuckDrawOneCup(int32_t pubTableId);
  static void NcLuckDrawTenCup(int32_t pubTableId);

  using LuckDrawReward = velmora::LuckDrawReward;

  // One pub. Times are server ticks.
  struct LuckDrawInfo {
    static constexpr int kNoFreeDraw = -1;

    explicit LuckDrawInfo(const Msg::PBLuckDrawInfo& info);

    // Whole seconds until the next free draw.
    int64_t NextFreeDownTime() const;

    // A row of Pub.
    int TableId;
    int64_t LastDrinkOneTimeStamp;
    int64_t LastDringTenTimeStamp;
    int64_t LastFreeTime;
    // 1 when it is.
    int IsOpen;
    // Seconds from one free draw to the next.
    int m_FreeTimeCd;
  };

  struct EALuckDrawResult : HotfixGameEventArgs<EALuckDrawResult> {
    std::vector<LuckDrawReward> Items;
  };
  struct UserLuckDrawInfosRefresh : HotfixGameEventArgs<UserLuckDrawInfosRefresh> {};

  static void GetLuckDrawInfos();
  // Every report makes new records; whoever holds an old one keeps its old values.
  const std::vector<Ref<LuckDrawInfo>>& LuckDrawInfos() const { return m_LuckDrawInfos; }
  Ref<LuckDrawInfo> GetLuckDrawInfoById(int pubId) const;

  using Handles = Messages<Msg::NsResponseLuckDrawInfos, Msg::NsLuckDraw>;
  void On(const Msg::NsResponseLuckDrawInfos& message);
  void On(const Msg::NsLuckDraw& message);

 protected:
  void OnClear() override;

 private:
  void Rebuild(const std::vector<Msg::PBLuckDrawInfo>& infos);
  void WatchFreeDraw(const LuckDrawInfo& pub);

  std::vector<Ref<LuckDrawInfo>> m_LuckDrawInfos;
  Scope m_BadgeTimers;
};

}  // namespace velmora
