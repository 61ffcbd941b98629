#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/text/Markup.h"
#include "models/ServerModel.h"

namespace velmora {

// The monsters of a battle group must be beaten in order. This is how far the player has come in each group.
class UserKillMonsterLimitModel : public ServerModel<UserKillMonsterLimitModel> {
 public:
  struct MonsterInfo {
    std::string Name;
    int Level = 0;
    int BattleOrder = 0;
  };

  struct LimitationFactor {
    // The monster may not be attacked.
    bool VerificationFailed = false;
    // Empty when there is nothing to tell the player.
    Markup ReasonStr;
  };

  void InitData(const std::vector<Msg::PbKillMonsterOrder>& orders);

  bool IsFirstKill(int battleGroup, int battleOrder) const;
  // The highest order already beaten.
  int GetMaxChallengeLevel(int battleGroup) const;
  Ptr<const MonsterInfo> GetMonsterInfo(int battleGroup, int battleOrder) const;
  LimitationFactor GetLimitTheChallengeText(int monstersTableId) const;

  using Handles = Messages<Msg::NsUpdateKillMonsterOrder>;
  void On(const Msg::NsUpdateKillMonsterOrder& message);

 protected:
  void OnClear() override { m_KillMonsterLimit.clear(); }

 private:
  // For each group, the order of the next monster to beat.
  std::map<int, int> m_KillMonsterLimit;
  std::map<int, std::vector<MonsterInfo>> m_MonsterInfoDic;
};

}  // namespace velmora
