#include "models/world/KingCityModel.h"

#include <algorithm>

#include "base/Containers.h"
#include "base/Log.h"
#include "base/Strings.h"
#include "data/TableMgr.h"
#include "data/rows/DRKingcity.h"
#include "data/rows/DRKingcitygivereward.h"
#include "data/rows/DRKingcityrank.h"
#include "messages/KingCity.h"
#include "models/ModelManager.h"
#include "models/RequestLayer.h"
#include "models/player/UserInfo.h"

namespace velmora {
namespace {

constexpr int kGreatKingCityType = 1;
// Far beyond the notice that the game lets a king write.
constexpr int kMaxNotice = 1024;

}  // namespace

void KingCityModel::OnInit() {
  ServerModel::OnInit();
  WhileAlive().Subscribe<UserInfo::EAInit>(this, &KingCityModel::AllReady);
  for (const DRKingcity& row : TableMgr::Rows<DRKingcity>()) {
    if (row.KingCityType == kGreatKingCityType) GreatKingCityId = row.Id;
  }
}

void KingCityModel::OnClear() {
  const int greatKingCityId = GreatKingCityId;
  *this = {};
  GreatKingCityId = greatKingCityId;
}

bool KingCityModel::IsGreatKing() const {
  return GreatKingId != 0 && GreatKingId == ModelManager::Get<UserInfo>().UserId;
}

bool KingCityModel::CheckRewarded(int64_t userId) const { return m_Reward.m_RewadrdedUser.contains(userId); }

void KingCityModel::RequestKingInfo(int kingCityId) { SendRequest(Msg::NcKingCityInfo({.KingCityId = kingCityId})); }

void KingCityModel::RequestNotice() const { SendRequest(Msg::NcKingCityNotice({.KingCityId = GreatKingCityId})); }

void KingCityModel::RequestRankList() const { SendRequest(Msg::NcKingCityRank({.KingCityId = GreatKingCityId})); }

void KingCityModel::RequestStrengthen() const {
  SendRequest(Msg::NcKingCityStrengthen({.KingCityId = GreatKingCityId}));
}

void KingCityModel::OccupyKingCity(int64_t leagueId, int kingCityId) {
  Console::Write(Console::Kind::Error, "占领王城，联盟Id:{0}, 王城Id:{1}", leagueId, kingCityId);
  SendRequest(Msg::NcKingCity_Test_Occupy({.KingCityId = kingCityId, .LeagueId = leagueId}));
}

void KingCityModel::SendNotice(const std::string& notice) const {
  SendAsGreatKing(Msg::NcKingCityPublishNotice({.Notice = notice, .KingCityId = GreatKingCityId}));
}

void KingCityModel::ConferRank(int rankId, int64_t userId) const {
  SendAsGreatKing(Msg::NcKingCityConferRank({.RankId = rankId, .UserId = userId, .KingCityId = GreatKingCityId}));
}

void KingCityModel::SendReward(int rewardId, int64_t userId) const {
  SendAsGreatKing(Msg::NcKingCityGrantReward({.RewardId = rewardId, .UserId = userId, .KingCityId = GreatKingCityId}));
}

void KingCityModel::RequestRewards() const { SendAsGreatKing(Msg::NcKingCityReward({.KingCityId = GreatKingCityId})); }

void KingCityModel::DoStrengthen(int strengthenId) const {
  SendAsGreatKing(Msg::NcKingCityDoStrengthen({.StrengthenId = strengthenId, .KingCityId = GreatKingCityId}));
}

void KingCityModel::SendAsGreatKing(const Msg::Packet& request) const {
  if (IsGreatKing()) SendRequest(request);
}

// The names of the king, his alliance and the holders of ranks and packs are other captains' choices: each is tidied
// here for the one row that shows it.
void KingCityModel::On(const Msg::NsKingCityInfo& message) {
  for (const Msg::PbKingCityInfo& city : message.Info) {
    m_KingCitys[city.KingCityId] = {.KingCityId = city.KingCityId,
                                    .LeagueId = city.LeagueId,
                                    .ShortName = ForeignText(city.ShortName),
                                    .LeagueLevel = city.LeagueLevel,
                                    .Uid = city.Uid,
                                    .UserName = ForeignText(city.Name),
                                    .UserIcon = city.Icon,
                                    .State = EKingCityState{city.State},
                                    .BeginTime = city.BeginTime,
                                    .KeepTime = city.KeepTime};
    if (city.KingCityId == GreatKingCityId) GreatKingId = city.Uid;
  }
}

void KingCityModel::On(const Msg::NsKingCityNotice& message) {
  // The king's own words: they keep their line feeds, but no mark stacks over the lines around them.
  m_Notice = {TidyForeignText(message.Notice, kMaxNotice, /*keepLineFeeds=*/true), message.BeginTime,
              message.KingCityId};
  Console::Write(Console::Kind::Error, "NsKingCityNotice");
  // The king wrote it: a line feed in it must not start a line of the log.
  Console::Write(Console::Kind::Error, "ns.Notice{0}", ForLog(message.Notice));
  Console::Write(Console::Kind::Error, "ns.BeginTime{0}", message.BeginTime);
  Console::Write(Console::Kind::Error, "ns.KingCityId{0}", message.KingCityId);
  EARefreshKingCityNotice::Fire();
}

// The rank screen shows the ranks of the table; a holder of any other rank is dropped, with one warning for the list,
// so that no more ranks are kept than the table has rows.
void KingCityModel::On(const Msg::NsKingCityRank& message) {
  m_Rank = {message.KingCityId, {}};
  size_t unnamed = 0;
  for (const Msg::PbKingCityRankUserInfo& user : message.Info) {
    if (!TableMgr::FindDataRow<DRKingcityrank>(user.RankId)) {
      ++unnamed;
      continue;
    }
    m_Rank.m_Ranks[user.RankId] = {
        user.RankId,   user.UserId, user.UserIcon, ForeignText(user.UserName), ForeignText(user.LeagueName),
        user.BeginTime};
  }
  if (unnamed > 0) {
    Log::Warning("NsKingCityRank names {0} ranks that no row of Kingcityrank has; their holders are dropped.", unnamed);
  }
}

// A pack is given as often as its row says, and the screens show the receivers of the table's packs alone: the rest are
// dropped with one warning for the list. Everyone the server names still counts as rewarded, by a look-up.
void KingCityModel::On(const Msg::NsKingCityReward& message) {
  m_Reward = {message.KingCityId, {}, {}};
  size_t dropped = 0;
  for (const Msg::KingCityRewardInfo& record : message.Info) {
    for (const Msg::KingCityRewardUserInfo& user : record.UserInfo) m_Reward.m_RewadrdedUser.insert(user.UserId);
    const auto pack = TableMgr::FindDataRow<DRKingcitygivereward>(record.RewardId);
    const size_t room = pack ? static_cast<size_t>(std::max(pack->GiveNum, 0)) : 0;
    dropped += record.UserInfo.size() - std::min(record.UserInfo.size(), room);
    if (!pack) continue;
    // A pack listed again is read from its last record, as the screens read it, so that packs are no more than rows.
    const auto listed = FindIf(m_Reward.m_Rewards, [&](const RewardInfo& each) { return each.RewardId == pack->Id; });
    if (listed) dropped += listed->UserInfos.size();
    RewardInfo& reward = listed ? *listed : m_Reward.m_Rewards.emplace_back();
    reward = {.RewardId = record.RewardId};
    for (const Msg::KingCityRewardUserInfo& user : record.UserInfo) {
      if (reward.UserInfos.size() == room) break;
      reward.UserInfos.push_back({user.UserId, ForeignText(user.UserName), ForeignText(user.LeagueName)});
    }
  }
  if (dropped > 0) {
    Log::Warning("NsKingCityReward names {0} receivers past what their packs give; they are dropped from the lists.",
                 dropped);
  }
}

void KingCityModel::On(const Msg::NsKingCityStrengthen& message) {
  m_Strengthen = {message.StrengthenId, message.BeginTime, message.KingCityId};
}

}  // namespace velmora
