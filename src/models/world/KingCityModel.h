#pragma once

#include <string>
#include <unordered_set>
#include <vector>

#include "base/Enum.h"
#include "base/ForeignText.h"
#include "base/OrderedMap.h"
#include "models/ServerModel.h"

namespace velmora {

// The notice of the great king city has arrived.
struct EARefreshKingCityNotice : HotfixGameEventArgs<EARefreshKingCityNotice> {};

// Who holds the king cities, and what the holder of the great one has decreed. Times are the server's ticks.
class KingCityModel : public ServerModel<KingCityModel> {
 public:
  VELMORA_NESTED_ENUM(EKingCityState, Peace = 1, Fight);

  struct KingCityInfo {
    int KingCityId = 0;
    int64_t LeagueId = 0;
    ForeignText ShortName;
    int LeagueLevel = 0;
    // The king, or 0.
    int64_t Uid = 0;
    ForeignText UserName;
    int UserIcon = 0;
    EKingCityState State{};
    int64_t BeginTime = 0;
    int64_t KeepTime = 0;
  };

  struct Notice {
    std::string Text;
    int64_t NoticeBeginTime = 0;
    int KingCityId = 0;
  };

  struct RankInfo {
    int RankId = 0;
    int64_t UserId = 0;
    int UserIcon = 0;
    ForeignText UserName;
    ForeignText LeagueName;
    int64_t BeginTime = 0;
  };
  struct Rank {
    int KingCityId = 0;
    OrderedMap<int, RankInfo> m_Ranks;
  };

  struct RewardUserInfo {
    int64_t UserId = 0;
    ForeignText UserName;
    ForeignText LeagueName;
  };
  struct RewardInfo {
    int RewardId = 0;
    std::vector<RewardUserInfo> UserInfos;
  };
  struct Reward {
    int KingCityId = 0;
    std::vector<RewardInfo> m_Rewards;
    // The receivers of all rewards, however many the server names.
    std::unordered_set<int64_t> m_RewadrdedUser;
  };

  struct Strengthen {
    int StrengthenId = 0;
    int64_t BeginTime = 0;
    int KingCityId = 0;
  };

  bool IsGreatKing() const;
  bool CheckRewarded(int64_t userId) const;

  static void RequestKingInfo(int kingCityId);
  void RequestNotice() const;
  void RequestRankList() const;
  void RequestStrengthen() const;
  // A request for testing servers.
  static void OccupyKingCity(int64_t leagueId, int kingCityId);

  // These do nothing unless the player is the great king.
  void SendNotice(const std::string& notice) const;
  // The rank -1 takes the player's rank away.
  void ConferRank(int rankId, int64_t userId) const;
  void SendReward(int rewardId, int64_t userId) const;
  void RequestRewards() const;
  void DoStrengthen(int strengthenId) const;

  using Handles = Messages<Msg::NsKingCityInfo, Msg::NsKingCityNotice, Msg::NsKingCityRank, Msg::NsKingCityReward,
                           Msg::NsKingCityStrengthen>;
  void On(const Msg::NsKingCityInfo& message);
  void On(const Msg::NsKingCityNotice& message);
  void On(const Msg::NsKingCityRank& message);
  void On(const Msg::NsKingCityReward& message);
  void On(const Msg::NsKingCityStrengthen& message);

  Notice m_Notice;
  Rank m_Rank;
  Reward m_Reward;
  Strengthen m_Strengthen;
  OrderedMap<int, KingCityInfo> m_KingCitys;
  int GreatKingCityId = 0;
  int64_t GreatKingId = 0;

 protected:
  void OnInit() override;
  void OnClear() override;

 private:
  void AllReady() { RequestKingInfo(GreatKingCityId); }
  void SendAsGreatKing(const Msg::Packet& request) const;
};

}  // namespace velmora
