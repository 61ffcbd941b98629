// Running an alliance's members: applicants accepted or rejected, promotions and demotions, the presidency handed
// over, expulsions, remarks with their cool-down, and the recall of an absent president.
#include "messages/LeagueMembers.h"

#include <algorithm>

#include "base/Log.h"
#include "data/LeagueRights.h"
#include "data/TableConst.h"
#include "data/rows/DRLordhead.h"
#include "data/rows/DRUnionmainlevel.h"
#include "messages/LeagueServices.h"
#include "messages/LeagueSettings.h"
#include "sandbox/Feature.h"
#include "sandbox/features/LeagueMembers.h"
#include "sandbox/features/Leagues.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

using Recall = Roster::Recall;

// Classes decides who is a member: a uid missing from it has rank 0, so 0 must not be stored as a
// real rank.
int RankOf(League& league, int64_t uid) {
  const auto found = league.Classes.find(uid);
  return found == league.Classes.end() ? 0 : found->second;
}

int OwnRank(Player& player, League& league) { return RankOf(league, player.Id()); }

// Crew comes first, as a member recorded there may have no Player in the realm. The player passed
// in only gives access to the realm, and a uid that nobody has yields an empty name.
std::string NameOf(Player& anyone, League& league, int64_t uid) {
  if (const auto crew = league.Crew.find(uid); crew != league.Crew.end()) return crew->second.Name;
  const auto member = anyone.GetRealm().FindPlayer(uid);
  return member ? member->Info.UserName : "";
}

// A member of the player's alliance ranked below the player.
int RequireJunior(Player& player, League& league, int64_t uid) {
  // The strict comparison also keeps a player from acting on himself, as his rank is not below
  // itself. Promote, Demote and Expel rely on this.
  const int rank = RankOf(league, uid);
  Require(rank != 0, "That captain is not in the alliance.");
  Require(rank < OwnRank(player, league), "That member's rank is not below the player's.");
  return rank;
}

// Writes the rank to Classes, which decides, and to the copy in Crew, so that both agree. The
// alliance hears of the change, and the member gets a message of his own if he is online. The rank
// is not checked here; Promote and Demote do that first.
void TellRank(Player& player, League& league, int64_t uid, int rank) {
  league.Classes[uid] = rank;
  if (const auto crew = league.Crew.find(uid); crew != league.Crew.end()) crew->second.Authority = rank;
  PushToMembers(player, league,
                NsRespondAuthorityChange({.Uid = uid, .Name = NameOf(player, league, uid), .Authority = rank}));
  const auto member = player.GetRealm().FindPlayer(uid);
  if (member && member->IsOnline()) member->Push(NsAuthorityChange({.Authority = rank}));
}

// A level without a row gives 0, and Accept then refuses everyone.
int Capacity(const League& league) {
  const auto level = FindRow<DRUnionmainlevel>(league.Info.Level);
  return level && !level->ClassNum.empty() ? level->ClassNum[0] : 0;
}

// The applications that have lapsed are gone.
void DropLapsed(Player& player, League& league) {
  // An applicant without an entry in ApplyUntil does not lapse, and the deadline itself still
  // counts: until 1000 holds at 1000 and is gone at 1001. Crew can carry applicants as well as
  // members, so the record is erased only if the uid is not in Classes.
  Roster& roster = RosterOf(player);
  std::erase_if(league.Applicants, [&](int64_t uid) {
    const auto until = roster.ApplyUntil.find(uid);
    if (until == roster.ApplyUntil.end() || until->second >= player.Now()) return false;
    roster.ApplyUntil.erase(until);
    if (!league.Classes.contains(uid)) league.Crew.erase(uid);
    return true;
  });
}

// The common start of Accept and Reject. Lapsed applications are dropped before the search, so one
// that ran out unnoticed cannot be accepted.
League& AdmittingLeague(Player& player, int64_t uid) {
  League& league = OwnLeague(player);
  RequireRight(player, league, ELeagueRight::UR_AdmittedTo);
  DropLapsed(player, league);
  Require(Contains(league.Applicants, uid), "That captain has not applied, or the application has lapsed.");
  return league;
}

void Accept(Player& player, const NcAcceptApplicant& request) {
  League& league = AdmittingLeague(player, request.Uid);
  // Tested before the application is touched, so that a full alliance keeps it.
  Require(CountOf(league.Classes) < Capacity(league), "The alliance is full.");
  std::erase(league.Applicants, request.Uid);
  RosterOf(player).ApplyUntil.erase(request.Uid);
  // An applicant with a Crew record becomes a member by setting his rank and the count here. One
  // without it has to be a Player, whom Admit enters, and he may have joined another alliance
  // since he applied.
  if (const auto crew = league.Crew.find(request.Uid); crew != league.Crew.end()) {
    crew->second.Authority = static_cast<int>(ELeagueClass::LC_Member);
    league.Classes[request.Uid] = static_cast<int>(ELeagueClass::LC_Member);
    league.Info.MemberCount = CountOf(league.Classes);
  } else {
    const auto applicant = player.GetRealm().FindPlayer(request.Uid);
    Require(applicant != nullptr && applicant->Info.LeagueId == 0, "That captain has joined another alliance.");
    Admit(*applicant, league, ELeagueClass::LC_Member);
  }
  PushToMembers(player, league, league.Info);
  player.Push(Applicants(player, league));
}

void Reject(Player& player, const NcRejectApplicant& request) {
  League& league = AdmittingLeague(player, request.Uid);
  std::erase(league.Applicants, request.Uid);
  RosterOf(player).ApplyUntil.erase(request.Uid);
  league.Crew.erase(request.Uid);
  player.Push(Applicants(player, league));
}

void Promote(Player& player, const NcUpgradeMemberAuthority& request) {
  League& league = OwnLeague(player);
  RequireRight(player, league, ELeagueRight::UR_PromoteClass);
  // The member's rank is below the player's, so one step up can equal it but not pass it.
  const int rank = RequireJunior(player, league, request.Uid);
  // The presidency is handed over, never reached by promotion.
  Require(rank + 1 < static_cast<int>(ELeagueClass::LC_President), "Nobody is promoted to president.");
  TellRank(player, league, request.Uid, rank + 1);
}

// Demoting takes the right to promote, as the menu offers it.
void Demote(Player& player, const NcDowngradeMemberAuthority& request) {
  League& league = OwnLeague(player);
  RequireRight(player, league, ELeagueRight::UR_PromoteClass);
  const int rank = RequireJunior(player, league, request.Uid);
  Require(rank > static_cast<int>(ELeagueClass::LC_Member), "That member has the lowest rank already.");
  TellRank(player, league, request.Uid, rank - 1);
}

// Used by Abdicate and EndRecalls, which make sure that both captains are in the alliance. The old
// president falls to LC_Member, not just one step. A running recall is removed, since otherwise it
// could later replace the new president.
void HandOver(Player& player, League& league, int64_t from, int64_t to) {
  league.Classes[from] = static_cast<int>(ELeagueClass::LC_Member);
  league.Classes[to] = static_cast<int>(ELeagueClass::LC_President);
  if (const auto crew = league.Crew.find(to); crew != league.Crew.end())
    crew->second.Authority = static_cast<int>(ELeagueClass::LC_President);
  league.Info.ChiefName = NameOf(player, league, to);
  RosterOf(player).Recalls.erase(league.Info.LeagueId);
  PushToMembers(player, league, NsRespondAbdicate({.NewChiefUid = to}));
  for (const auto& [uid, rank] : std::map<int64_t, int>{{from, league.Classes[from]}, {to, league.Classes[to]}}) {
    const auto member = player.GetRealm().FindPlayer(uid);
    if (member && member->IsOnline()) member->Push(NsAuthorityChange({.Authority = rank}));
  }
}

void Abdicate(Player& player, const NcAbdicate& request) {
  League& league = OwnLeague(player);
  Require(OwnRank(player, league) == static_cast<int>(ELeagueClass::LC_President), "Only the president abdicates.");
  Require(request.Uid != player.Id() && RankOf(league, request.Uid) != 0, "That captain is not in the alliance.");
  HandOver(player, league, player.Id(), request.Uid);
}

void Expel(Player& player, const NcAbandonMember& request) {
  League& league = OwnLeague(player);
  RequireRight(player, league, ELeagueRight::UR_ExpelMember);
  RequireJunior(player, league, request.Uid);
  league.Classes.erase(request.Uid);
  league.Crew.erase(request.Uid);
  league.Remarks.erase(request.Uid);
  league.Info.MemberCount = CountOf(league.Classes);
  // A member known only by his Crew record has no Player, and this part is skipped. For a Player,
  // LeagueId has to go back to 0, or Accept would turn him away as belonging to another alliance.
  if (const auto member = player.GetRealm().FindPlayer(request.Uid)) {
    member->Info.LeagueId = 0;
    CityRetagged(*member);
    if (member->IsOnline()) member->Push(NsLeagueLeave());
  }
  PushToMembers(player, league, NsRespondAbandonMember({.Uid = request.Uid}));
}

int64_t RemarkCoolDown() { return GetIntConst(TableConst::UnionRemarkCd) * kTicksPerSecond; }

NsRespondChangeRemarkTime RemarkTime(Player& player, const NcReqChangeRemarkTime& request) {
  const auto& ticks = RosterOf(player).RemarkTicks;
  const auto last = ticks.find(request.Uid);
  // The ticks of the last change, not of the end of the cool-down; 0 if there was none.
  return NsRespondChangeRemarkTime({.Uid = request.Uid, .Ticks = last == ticks.end() ? 0 : last->second});
}

void ChangeRemark(Player& player, const NcChangeRemark& request) {
  League& league = OwnLeague(player);
  RequireRight(player, league, ELeagueRight::UR_ChangeMemberMarks);
  Require(RankOf(league, request.Uid) != 0, "That captain is not in the alliance.");
  Require(static_cast<int>(request.Remark.size()) <= 64, "The remark is too long.");
  auto& ticks = RosterOf(player).RemarkTicks;
  const auto last = ticks.find(request.Uid);
  // A change exactly at the end of the cool-down passes. The checks all come before the first
  // write, so a refused change does not start the cool-down anew.
  Require(last == ticks.end() || player.Now() >= last->second + RemarkCoolDown(), "The remark changed too lately.");
  ticks[request.Uid] = player.Now();
  league.Remarks[request.Uid] = request.Remark;
  if (const auto crew = league.Crew.find(request.Uid); crew != league.Crew.end()) crew->second.Remark = request.Remark;
  PushToMembers(player, league, NsChangeRemark({.Uid = request.Uid, .Remark = request.Remark}));
}

void StartRecall(Player& player, const NcReqLeagueRecall&) {
  League& league = OwnLeague(player);
  Require(OwnRank(player, league) != static_cast<int>(ELeagueClass::LC_President), "The president is here.");
  auto& recalls = RosterOf(player).Recalls;
  // Recalls is keyed by alliance, so each has one at most, and By remembers who is to get the
  // helm.
  Require(!recalls.contains(league.Info.LeagueId), "A recall runs already.");
  recalls[league.Info.LeagueId] = Recall{.Until = player.Now() + kRecallLasts, .By = player.Id()};
  PushToMembers(player, league, RecallTicks(player));
}

NsCancleLeagueRecallSuccess CancelRecall(Player& player, const NcCancleLeagueRecall&) {
  League& league = OwnLeague(player);
  Require(OwnRank(player, league) == static_cast<int>(ELeagueClass::LC_President), "Only the president calls it off.");
  Require(RosterOf(player).Recalls.erase(league.Info.LeagueId) > 0, "No recall runs.");
  return {};
}

// A recall that runs out hands the helm to the member who asked for it, if still aboard.
int64_t NextRecall(Realm& realm) {
  int64_t next = Realm::kNever;
  for (const auto& [id, recall] : realm.State<Roster>().Recalls) {
    // kNever is tested by itself, so the search does not depend on whether its value is large or
    // small.
    if (next == Realm::kNever || recall.Until < next) next = recall.Until;
  }
  return next;
}

void EndRecalls(Realm& realm) {
  auto& recalls = realm.State<Roster>().Recalls;
  auto& leagues = realm.State<Leagues>().ById;
  for (auto it = recalls.begin(); it != recalls.end();) {
    // A copy, because the entry may be erased next, while id and recall are still needed.
    const auto [id, recall] = *it;
    // The iterator moves on before HandOver, which erases the alliance's recall from the same map;
    // by then this entry is gone, so the loop is not disturbed. A recall due at this very tick
    // ends, matching the time from NextRecall, and is removed even if no handover follows, so it
    // does not come due again.
    it = recall.Until <= realm.Now() ? recalls.erase(it) : std::next(it);
    if (recall.Until > realm.Now() || !leagues.contains(id)) continue;
    League& league = leagues[id];
    // 0 stands for no president found. In that case, or when the asker has left the alliance or is
    // no Player, the recall ends without effect.
    int64_t president = 0;
    for (const auto& [uid, rank] : league.Classes)
      if (rank == static_cast<int>(ELeagueClass::LC_President)) president = uid;
    const auto by = realm.FindPlayer(recall.By);
    if (president == 0 || !by || !league.Classes.contains(recall.By)) continue;
    HandOver(*by, league, president, recall.By);
  }
}

}  // namespace VELMORA_UNITY_ID

Roster& RosterOf(Player& player) { return player.GetRealm().State<Roster>(); }

// Lapsed applications are not filtered out here, so DropLapsed has to run first, as it does in the
// handlers.
NsLeagueApplicants Applicants(Player& player, League& league) {
  NsLeagueApplicants answer({.Id = league.Info.LeagueId});
  const Roster& roster = RosterOf(player);
  for (const int64_t uid : league.Applicants) {
    const auto until = roster.ApplyUntil.find(uid);
    // Without a stored deadline the answer shows a full term from now. That value is not saved, so
    // it moves on with each call.
    const int64_t lapses = until == roster.ApplyUntil.end() ? player.Now() + kApplicationLasts : until->second;
    PbLeagueMember member;
    if (const auto crew = league.Crew.find(uid); crew != league.Crew.end()) {
      member = crew->second;
    } else if (const auto applicant = player.GetRealm().FindPlayer(uid)) {
      member = PbLeagueMember({.Uid = uid,
                               .Name = applicant->Info.UserName,
                               .Authority = static_cast<int>(ELeagueClass::LC_Member),
                               .Icon = applicant->Info.UserIcon,
                               .Online = applicant->IsOnline(),
                               .Pos = applicant->Info.Pos});
    } else {
      Log::Error("An applicant to alliance {0} is nobody: {1}", league.Info.LeagueId, uid);
      continue;
    }
    answer.Applicants.push_back(PbLeagueApplicant({.LeagueMember = member, .ApplicateTicks = lapses}));
  }
  return answer;
}

NsRespondLeagueRecall RecallTicks(Player& player, const NcReqLeagueRecallTicks&) {
  const auto& recalls = RosterOf(player).Recalls;
  const auto recall = recalls.find(player.Info.LeagueId);
  // Ticks carries whole seconds here: with 90.5 seconds left it is 90. No recall, one overdue and
  // one with less than a second left all give 0.
  const int64_t left = recall == recalls.end() ? 0 : (recall->second.Until - player.Now()) / kTicksPerSecond;
  return NsRespondLeagueRecall({.Ticks = std::max<int64_t>(left, 0)});
}

void RegisterLeagueMembers(Realm& realm) {
  realm.On([](Player& player, const NcReqApplicant&) {
    League& league = OwnLeague(player);
    DropLapsed(player, league);
    return Applicants(player, league);
  });
  realm.On(Accept);
  realm.On(Reject);
  realm.On(Promote);
  realm.On(Demote);
  realm.On(Abdicate);
  realm.On(Expel);
  realm.On(RemarkTime);
  realm.On(ChangeRemark);
  realm.On(RecallTicks);
  realm.On(StartRecall);
  realm.On(CancelRecall);
  realm.Schedule(NextRecall, EndRecalls);
}

}  // namespace velmora::sandbox
