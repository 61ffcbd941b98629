// Alliances: founding, joining, leaving and their texts. Everyone who applies is admitted.
#include "sandbox/features/Leagues.h"

#include "data/LeagueRights.h"
#include "data/rows/DRUnionclassright.h"
#include "messages/LeagueMembers.h"
#include "messages/LeagueServices.h"
#include "messages/LeagueSettings.h"
#include "messages/Legion.h"
#include "sandbox/Feature.h"

namespace velmora::sandbox {
namespace {

// The client's rankings take the id 1 for no alliance.
constexpr int64_t kFirstLeagueId = 100;

std::map<int64_t, League>& AllLeagues(Player& player) { return player.GetRealm().State<Leagues>().ById; }

League& LeagueWithId(Player& player, int64_t id) {
  Require(AllLeagues(player).contains(id), "There is no such alliance.");
  return AllLeagues(player)[id];
}

League& OwnLeague(Player& player) { return LeagueWithId(player, player.Info.LeagueId); }

// The alliance's record, for a member who may change it.
NsLeagueInfo& Editable(Player& player, ELeagueRight right) {
  League& league = OwnLeague(player);
  const auto& rights = Row<DRUnionclassright>(league.Classes[player.Id()]).Right;
  Require(rights.at(static_cast<int>(right) - 1) > 0, "The member's class may not do that.");
  return league.Info;
}

void PushBaseInfo(Player& player, bool isJoin) {
  League& league = OwnLeague(player);
  const NsLeagueInfo& info = league.Info;
  player.Push(NsLeagueBaseInfo({.Id = info.LeagueId,
                                .Authority = league.Classes[player.Id()],
                                .Name = info.Name,
                                .ShortName = info.ShortName,
                                .Level = info.Level,
                                .IsJoin = isJoin,
                                .Language = info.Language,
                                .PublicMoney = info.Money}));
}

NsCreateLeague Found(Player& player, const NcCreateLeague& request) {
  FoundLeague(
      player,
      NsLeagueInfo(
          {.Name = request.Name, .ShortName = request.ShortName, .Language = request.Language, .Icon = request.Icon}));
  return {};
}

void Join(Player& player, const NcApplyLeague& request) {
  Require(player.Info.LeagueId == 0, "The player is in an alliance.");
  Admit(player, LeagueWithId(player, request.LeagueId), ELeagueClass::LC_Member);
}

NsLeagueLeave Leave(Player& player, const NcLeaveLeague&) {
  League& league = OwnLeague(player);
  league.Classes.erase(player.Id());
  league.Info.MemberCount = CountOf(league.Classes);
  if (league.Classes.empty()) AllLeagues(player).erase(player.Info.LeagueId);
  player.Info.LeagueId = 0;
  return {};
}

NsApplyingLeague ListLeagues(Player& player, const NcReqApplicantLeague& request) {
  NsApplyingLeague answer;
  if (request.OnlyApply) return answer;
  for (const auto& [id, league] : AllLeagues(player)) {
    const NsLeagueInfo& info = league.Info;
    answer.Leagues.push_back(PbLeagueSimpleInfo({.Uid = id,
                                                 .Name = info.Name,
                                                 .ShortName = info.ShortName,
                                                 .ChiefName = info.ChiefName,
                                                 .Language = info.Language,
                                                 .Level = info.Level,
                                                 .MemberCount = info.MemberCount,
                                                 .Icon = info.Icon,
                                                 .Desc = info.Desc}));
  }
  return answer;
}

NsLeagueMembers ListMembers(Player& player, const NcReqMemberList& request) {
  NsLeagueMembers answer({.Id = request.LeagueId});
  for (const auto& [id, rank] : LeagueWithId(player, request.LeagueId).Classes) {
    const Player& member = *player.GetRealm().FindPlayer(id);
    answer.Members.push_back(PbLeagueMember({.Uid = id,
                                             .Name = member.Info.UserName,
                                             .Authority = rank,
                                             .Icon = member.Info.UserIcon,
                                             .Online = member.IsOnline(),
                                             .Pos = member.Info.Pos}));
  }
  return answer;
}

void RegisterEdits(Realm& realm) {
  realm.On([](Player& player, const NcLeagueChangeName& request) {
    NsLeagueInfo& info = Editable(player, ELeagueRight::UR_ChangeName);
    info.Name = request.Name;
    return NsLeagueChangeName({.Name = info.Name, .ShortName = info.ShortName});
  });
  realm.On([](Player& player, const NcLeagueChangeShortName& request) {
    NsLeagueInfo& info = Editable(player, ELeagueRight::UR_ChangeName);
    info.ShortName = request.ShortName;
    return NsLeagueChangeName({.Name = info.Name, .ShortName = info.ShortName});
  });
  realm.On([](Player& player, const NcChangeLanguage& request) {
    Editable(player, ELeagueRight::UR_MainLanguage).Language = request.Language;
    return NsSyncLanguage({.Language = request.Language});
  });
  realm.On([](Player& player, const NcChangeNotice& request) {
    Editable(player, ELeagueRight::UR_ChangeNotice).Notice = request.Notice;
    return NsChangeNotice({.Notice = request.Notice, .NoticeModifyTime = player.Now()});
  });
  realm.On([](Player& player, const NcChangeDesc& request) {
    Editable(player, ELeagueRight::UR_ChangeForeignNotice).Desc = request.Desc;
    return NsChangeDesc({.Desc = request.Desc, .DescModifyTime = player.Now()});
  });
}

}  // namespace

League& FoundLeague(Player& president, NsLeagueInfo info) {
  Require(president.Info.LeagueId == 0, "The player is in an alliance.");
  const int64_t id = AllLeagues(president).empty() ? kFirstLeagueId : AllLeagues(president).rbegin()->first + 1;
  League& league = AllLeagues(president)[id];
  league.Info = std::move(info);
  league.Info.LeagueId = id;
  league.Info.Level = 1;
  league.Info.ChiefName = president.Info.UserName;
  Admit(president, league, ELeagueClass::LC_President);
  return league;
}

void Admit(Player& player, League& league, ELeagueClass rank) {
  Require(player.Info.LeagueId == 0, "The player is in an alliance.");
  league.Classes[player.Id()] = static_cast<int>(rank);
  league.Info.MemberCount = CountOf(league.Classes);
  player.Info.LeagueId = league.Info.LeagueId;
  PushBaseInfo(player, /*isJoin=*/true);
}

void RegisterLeagues(Realm& realm) {
  realm.On(Found);
  realm.On(Join);
  realm.On(Leave);
  realm.On(ListLeagues);
  realm.On(ListMembers);
  RegisterEdits(realm);
  realm.On([](Player& player, const NcReqLeagueInfo&) { return OwnLeague(player).Info; });
  realm.ByDefault([](Player&, const NcLeagueHelpList&) { return NsLeagueHelpList(); });
  realm.ByDefault([](Player&, const NcSyncLegion&) { return NsSyncLegion(); });
  realm.Listen([](Player& player, const Entered&) {
    if (player.Info.LeagueId != 0) PushBaseInfo(player, /*isJoin=*/false);
  });
}

}  // namespace velmora::sandbox
