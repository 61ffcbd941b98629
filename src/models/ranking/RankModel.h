#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/ForeignText.h"
#include "messages/Ranking.h"
#include "models/ServerModel.h"

namespace velmora {

// One row of a ranking, for a player or an alliance.
struct RankItemParame {
  Msg::eRankingListType Type{};
  bool IsPersonal = false;
  int64_t UserId = 0;
  ForeignText UserName;
  int UserIcon = 0;
  int64_t LeagueId = 0;
  ForeignText LeagueShortName;
  Msg::PbLeagueIcon LeagueIcon;
  // The place, from 1.
  int Order = 0;
  int MemberCount = 0;
  int MaxCount = 0;
  // The score.
  int64_t Weight = 0;
};

// Six rankings of players and one of alliances. They arrive in pages, one ranking at a time; the client sorts them.
class RankModel : public ServerModel<RankModel> {
 public:
  using Type = Msg::eRankingListType;

  static constexpr int kNotListed = -1;
  // Milliseconds before a ranking may be asked for again.
  static constexpr int64_t requestLimit = 900'000;

  // The server has nothing for this ranking.
  struct ERankNoData : HotfixGameEventArgs<ERankNoData> {
    Type RankType{};
  };
  // A ranking has arrived whole.
  struct EARankArrived : HotfixGameEventArgs<EARankArrived> {
    Type RankType{};
  };

  bool IsRankInit(Type type) const { return m_AllDataDic.contains(type); }
  bool CanRequestRank(Type type) const;
  static void OnNcGetRankData(Type type);

  // Brings the player's own row up to date in one ranking or, given a negative index, in all those of players.
  void RefreshSelfData(int typeIndex);
  void RefreshSelfLeagueOrder();
  // The place of the player, or of the player's alliance.
  int GetMyOrder(Type type) const;
  int GetLeagueNewOrder(int64_t leagueId, Type type) const;
  // The player and the player's alliance as RefreshSelfData found them last; -1 before that.
  int64_t SelfUserId() const { return selfUserId; }
  int64_t SelfLeagueId() const { return selfLeagueId; }
  // The player's present score where the client knows it; otherwise `weight`.
  static int64_t SetWeightByType(Type type, int64_t weight);

  using Handles = Messages<Msg::NsRankingListInfoPersonal, Msg::NsRankingListInfoLeague>;
  void On(const Msg::NsRankingListInfoPersonal& page);
  void On(const Msg::NsRankingListInfoLeague& page);

  // Sorted and numbered.
  std::map<Type, std::vector<RankItemParame>> m_AllDataDic;
  std::map<Type, RankItemParame> m_SelfDataDic;

 protected:
  void OnClear() override { *this = {}; }

 private:
  // The pages that have arrived so far.
  template <class Entry>
  struct Pages {
    std::vector<Entry> Entries;
    Msg::Nested<Entry> Self;
  };

  template <class Page, class Entry>
  bool Collect(const Page& page, Pages<Entry>& pages);
  void Publish(Type type, std::vector<RankItemParame> rows);
  void SetSelfDataDic(RankItemParame row);
  void SetSelfDataByType(Type type);

  std::map<Type, Pages<Msg::PbRankingListInfoPersonal>> m_PlayerPages;
  Pages<Msg::PbRankingListInfoLeague> m_LeaguePages;
  bool inReceiveState = false;
  std::map<Type, int64_t> lastTimeDic;
  std::map<Type, int> myOrderDic;
  int64_t selfUserId = -1;
  int64_t selfLeagueId = -1;
};

}  // namespace velmora
