// The great king city: its king, the notice, the ranks, the reward packs and the strengthenings that the king buys.
#include "messages/KingCity.h"

#include "data/StringLengthUtil.h"
#include "data/TableConst.h"
#include "data/rows/DRKingcity.h"
#include "data/rows/DRKingcityeffect.h"
#include "data/rows/DRKingcitygivereward.h"
#include "data/rows/DRKingcityrank.h"
#include "sandbox/Feature.h"
#include "sandbox/HostileWords.h"
#include "sandbox/features/KingCity.h"
#include "sandbox/features/Leagues.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

constexpr int kGreatKingCity = 1;
constexpr int kAtPeace = 1;
// The rank -1 takes a rank away.
constexpr int kRepeal = -1;

// The first row of that type counts, and 0 stands for none. The answers below carry this id.
int GreatKingCityId() {
  for (const DRKingcity& city : Rows<DRKingcity>()) {
    if (city.KingCityType == kGreatKingCity) return city.Id;
  }
  return 0;
}

// Each order of the king calls this before it reads or changes anything else.
void RequireKing(Player& player) {
  Require(ThroneOf(player).KingId == player.Info.UserId, "Only the great king may do that.",
          ErrorCode::ErrInvalidOperation);
}

// Empty both for a player without an alliance and for an alliance that is no longer found.
std::string LeagueShortName(Realm& realm, int64_t leagueId) {
  const auto& leagues = realm.State<Leagues>().ById;
  const auto league = leagues.find(leagueId);
  return league == leagues.end() ? "" : league->second.Info.ShortName;
}

NsKingCityReward RewardsOf(Player& player) {
  Realm& realm = player.GetRealm();
  NsKingCityReward answer({.Flag = true, .KingCityId = GreatKingCityId()});
  for (const auto& [pack, receivers] : ThroneOf(player).Rewards) {
    KingCityRewardInfo info({.RewardId = pack});
    for (const int64_t id : receivers) {
      const Ptr<Player> receiver = realm.FindPlayer(id);
      // A receiver who cannot be found is left out of the answer only. He stays in the throne's
      // list and still counts toward the number of packs given.
      if (!receiver) continue;
      info.UserInfo.push_back(
          KingCityRewardUserInfo({id, receiver->Info.UserName, LeagueShortName(realm, receiver->Info.LeagueId)}));
    }
    answer.Info.push_back(info);
  }
  return answer;
}

// Only the start is sent, not the end, which follows from the row of the strengthening.
NsKingCityStrengthen StrengthenOf(Player& player) {
  const Throne& throne = ThroneOf(player);
  return NsKingCityStrengthen({.Flag = true,
                               .StrengthenId = throne.StrengthenId,
                               .BeginTime = throne.StrengthenAt,
                               .KingCityId = GreatKingCityId()});
}

void Publish(Player& player, const NcKingCityPublishNotice& request) {
  RequireKing(player);
  Throne& throne = ThroneOf(player);
  const int most = GetIntConst(TableConst::KingCityNoticeWordMAX);
  Require(!StringLengthUtil::StringLengthIllegal(request.Notice, most, 1), "The notice is too long or empty.");
  const int64_t coolDown = int64_t{GetIntConst(TableConst::KingCityNoticeWordCD)} * kTicksPerSecond;
  // NoticeAt is 0 until the first notice, which therefore never waits. With a cooldown of 3600
  // seconds, a second notice 1800 seconds later is refused.
  Require(throne.NoticeAt == 0 || player.Now() - throne.NoticeAt >= coolDown, "The notice is cooling down.");
  throne.Notice = request.Notice;
  throne.NoticeAt = player.Now();
  // TellAll gets the function and not a finished message; the same function answers a client that
  // asks.
  TellAll(player, NoticeOf);
}

// A player holds one rank at most; conferring a held rank takes it from its holder.
void Confer(Player& player, const NcKingCityConferRank& request) {
  RequireKing(player);
  Throne& throne = ThroneOf(player);
  Require(request.UserId != player.Info.UserId, "The king keeps his own rank.");
  // The old rank goes before the new one is set, which keeps a player to one. For kRepeal this is
  // the whole work. RankSince keeps its entry, but RanksOf goes by Ranks and does not show it.
  std::erase_if(throne.Ranks, [&](const auto& held) { return held.second == request.UserId; });
  if (request.RankId != kRepeal) {
    const DRKingcityrank& rank = Row<DRKingcityrank>(request.RankId);
    Require(rank.RankType != kKingsRank, "The king's rank is not conferred.");
    Require(player.GetRealm().FindPlayer(request.UserId) != nullptr, "There is no such player.");
    // Writing over the entry is what removes the former holder: if player 7 held rank 3 and player
    // 9 is given it, Ranks[3] becomes 9 and player 7 is left with none.
    throne.Ranks[rank.Id] = request.UserId;
    throne.RankSince[rank.Id] = player.Now();
  }
  TellAll(player, RanksOf);
}

// Each player receives one pack at most, and only from the king's own alliance.
void GivePack(Player& player, const NcKingCityGrantReward& request) {
  RequireKing(player);
  Throne& throne = ThroneOf(player);
  const DRKingcitygivereward& pack = Row<DRKingcitygivereward>(request.RewardId);
  const Ptr<Player> receiver = player.GetRealm().FindPlayer(request.UserId);
  Require(receiver && receiver->Info.LeagueId == player.Info.LeagueId, "Packs go to the king's alliance.");
  // The search goes through the receivers of every kind of pack, not only of the one asked for.
  for (const auto& [id, receivers] : throne.Rewards) {
    Require(std::ranges::find(receivers, request.UserId) == receivers.end(), "That player has a pack already.");
  }
  std::vector<int64_t>& receivers = throne.Rewards[pack.Id];
  // Counted before the new receiver is added: with a GiveNum of 3, the third pass finds 2 and
  // succeeds, and the fourth finds 3 and is refused.
  Require(CountOf(receivers) < pack.GiveNum, "Every pack of that kind has been given.");
  receivers.push_back(request.UserId);
  TellAll(player, RewardsOf);
}

void Strengthen(Player& player, const NcKingCityDoStrengthen& request) {
  RequireKing(player);
  Throne& throne = ThroneOf(player);
  const DRKingcityeffect& effect = Row<DRKingcityeffect>(request.StrengthenId);
  // Where the stored id has no row, there is no earlier strengthening to wait for.
  if (const auto last = FindRow<DRKingcityeffect>(throne.StrengthenId)) {
    // The wait covers the effect and then the cooldown, both from the moment of purchase. An
    // effect of 3600 seconds and a cooldown of 1800 block any strengthening, the same or another,
    // for 5400 seconds.
    const int64_t busyFor =
        (int64_t{last->EffectTime} + GetIntConst(TableConst::KingCityEffectBuyCD)) * kTicksPerSecond;
    Require(player.Now() - throne.StrengthenAt >= busyFor, "A strengthening runs or cools down.");
  }
  // Paid after every check and before the throne changes, so that a king who cannot pay leaves the
  // running state as it was.
  Charge(player, EMoneyType::MtDiamond, effect.DiamondsNum);
  throne.StrengthenId = effect.Id;
  throne.StrengthenAt = player.Now();
  TellAll(player, StrengthenOf);
}

}  // namespace VELMORA_UNITY_ID

// The throne belongs to the realm, so every player reaches the same one; the player is only the
// way to it. The reference is live, and writing through it changes the shared state.
Throne& ThroneOf(Player& player) { return player.GetRealm().State<Throne>(); }

NsKingCityInfo KingCities(Player& player, const NcKingCityInfo&) {
  Realm& realm = player.GetRealm();
  // Null while no player has the king's id. The great city is then listed like the others, without
  // a holder.
  const Ptr<Player> king = realm.FindPlayer(realm.State<Throne>().KingId);
  NsKingCityInfo answer;
  for (const DRKingcity& city : Rows<DRKingcity>()) {
    PbKingCityInfo info({.KingCityId = city.Id, .State = kAtPeace, .BeginTime = 0, .KeepTime = 0});
    // Peace starts anew at each request and lasts for the city's own peace time, which its row
    // gives in seconds.
    info.BeginTime = player.Now();
    info.KeepTime = int64_t{city.CyclePeaceTime} * kTicksPerSecond;
    if (city.KingCityType == kGreatKingCity && king) {
      const auto& leagues = realm.State<Leagues>().ById;
      const auto league = leagues.find(king->Info.LeagueId);
      info.LeagueId = king->Info.LeagueId;
      // A king without an alliance shows level 0 and an empty short name.
      info.LeagueLevel = league == leagues.end() ? 0 : league->second.Info.Level;
      info.ShortName = LeagueShortName(realm, king->Info.LeagueId);
      info.Uid = king->Info.UserId;
      info.Name = king->Info.UserName;
      info.Icon = king->Info.UserIcon;
    }
    answer.Info.push_back(info);
  }
  return answer;
}

NsKingCityNotice NoticeOf(Player& player) {
  const Throne& throne = ThroneOf(player);
  return NsKingCityNotice(
      {.Flag = true, .Notice = throne.Notice, .BeginTime = throne.NoticeAt, .KingCityId = GreatKingCityId()});
}

NsKingCityRank RanksOf(Player& player) {
  Realm& realm = player.GetRealm();
  const Throne& throne = ThroneOf(player);
  NsKingCityRank answer({.Flag = true, .KingCityId = GreatKingCityId()});
  for (const auto& [rank, userId] : throne.Ranks) {
    const Ptr<Player> holder = realm.FindPlayer(userId);
    // The rank stays with a holder who cannot be found; it is only missing from the list.
    if (!holder) continue;
    answer.Info.push_back(PbKingCityRankUserInfo({.RankId = rank,
                                                  .UserId = userId,
                                                  .UserIcon = holder->Info.UserIcon,
                                                  .UserName = holder->Info.UserName,
                                                  .LeagueName = LeagueShortName(realm, holder->Info.LeagueId),
                                                  .BeginTime = ValueOr(throne.RankSince, rank)}));
  }
  return answer;
}

void RegisterKingCity(Realm& realm) {
  realm.On(KingCities);
  realm.On([](Player& player, const NcKingCityNotice&) { return NoticeOf(player); });
  realm.On([](Player& player, const NcKingCityRank&) { return RanksOf(player); });
  realm.On([](Player& player, const NcKingCityReward&) { return RewardsOf(player); });
  realm.On([](Player& player, const NcKingCityStrengthen&) { return StrengthenOf(player); });
  realm.On(Publish);
  realm.On(Confer);
  realm.On(GivePack);
  realm.On(Strengthen);
  // The notice is not among them: the client hears of it only when it changes.
  realm.Listen([](Player& player, const Entered&) {
    // Entered is raised once the initial sync has been pushed, so a client that has just come in
    // gets these without asking.
    player.Push(RanksOf(player));
    player.Push(RewardsOf(player));
    player.Push(StrengthenOf(player));
  });
}

}  // namespace velmora::sandbox
