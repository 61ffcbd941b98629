// What an alliance shows the world and says on its board: looking at another alliance, its join conditions, today's
// experience, the message board, and the rival alliances that a new captain can join.
#include "sandbox/features/LeagueAffairs.h"

#include "data/StringLengthUtil.h"
#include "data/TableConst.h"
#include "data/rows/DRLordhead.h"
#include "messages/LeagueBoard.h"
#include "messages/LeagueMembers.h"
#include "sandbox/Feature.h"
#include "sandbox/HostileWords.h"
#include "sandbox/features/Leagues.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

// The ids of the rival alliances, in the order of RivalAlliances, so the front one is Coral
// Wardens. An empty list means that they are still to be founded, which makes it the guard against
// founding them twice.
struct Rivals {
  std::vector<int64_t> Ids;
  VELMORA_SAVED(Ids)
};

struct RivalMember {
  const char* Name;
  ELeagueClass Rank;
  int Power;
};

// The fixed text and settings from which FoundRivals makes one alliance. The member count, the
// total power and the chief's name are worked out from Crew, so a crew needs a president for the
// chief to be named.
struct Rival {
  const char* Name;
  const char* ShortName;
  int Language;
  bool NeedConfirm;
  int PowerLimit;
  PbLeagueIcon Flag;
  const char* Desc;
  std::vector<RivalMember> Crew;
};

// Alliances that nobody plays, for a captain to look at, apply to and write to.
const std::vector<Rival>& RivalAlliances() {
  // Built on the first call and kept, so the returned reference stays valid.
  static const std::vector<Rival> kRivals = {
      {"Coral Wardens",
       "CWD",
       14,
       true,
       0,
       PbLeagueIcon({.BackGround = 3, .BackColors = {6, 4}, .Icons = {9, 3}}),
       "We guard the reefs south of the home waters. Captains who keep their word are welcome.",
       {{"Isolde Marr", ELeagueClass::LC_President, 184000},
        {"Tobin Reyes", ELeagueClass::LC_Manager, 96500},
        {"Ada Finch", ELeagueClass::LC_Member, 41200}}},
      {"Northern Watch",
       "NWT",
       39,
       false,
       0,
       PbLeagueIcon({.BackGround = 2, .BackColors = {11, 10}, .Icons = {7, 1}}),
       "Ice and iron. Join and sail north with us.",
       {{"Piotr Volkov", ELeagueClass::LC_President, 152000}, {"Mila Orlova", ELeagueClass::LC_Member, 38700}}},
      {"Jade Tide",
       "JDT",
       8,
       false,
       900000,
       PbLeagueIcon({.BackGround = 5, .BackColors = {5, 1, 1, 5}, .Icons = {10, 1, 1, 10}}),
       "Only the strongest fleets.",
       {{"Lin Wei", ELeagueClass::LC_President, 1250000}}},
  };
  return kRivals;
}

// Runs when a player is created, but founds the rivals only once, since their ids are kept in the
// realm's state and not in the player's.
void FoundRivals(Player& player, const Created&) {
  Realm& realm = player.GetRealm();
  auto& ids = realm.State<Rivals>().Ids;
  if (!ids.empty()) return;
  const auto& heads = Rows<DRLordhead>();
  for (const Rival& rival : RivalAlliances()) {
    const int64_t leagueId = FoundCrewLeague(player, NsLeagueInfo({.Name = rival.Name,
                                                                   .ShortName = rival.ShortName,
                                                                   .Language = rival.Language,
                                                                   .Icon = rival.Flag,
                                                                   .Desc = rival.Desc,
                                                                   .BattlePowerLimit = rival.PowerLimit,
                                                                   .NeedConfirm = rival.NeedConfirm,
                                                                   .DescModifyTime = player.Now()}));
    ids.push_back(leagueId);
    League& league = *FindLeague(player, leagueId);
    int64_t power = 0;
    // The index varies the members: the portrait wraps around the rows by i % heads.size(), and
    // the first member was last online 3 hours ago, the second 6 and the third 9.
    for (size_t i = 0; i < rival.Crew.size(); ++i) {
      const RivalMember& member = rival.Crew[i];
      // The id is of the players' kind, yet no Player is made here: the member exists only in
      // Classes and Crew, so code that looks for a Player by this id has to cope with finding
      // none.
      const int64_t id = realm.NewId(EIdType::ItPlayer);
      league.Classes[id] = static_cast<int>(member.Rank);
      league.Crew[id] = PbLeagueMember({.Uid = id,
                                        .Name = member.Name,
                                        .BattlePower = member.Power,
                                        .Authority = static_cast<int>(member.Rank),
                                        .Icon = heads.empty() ? 0 : heads[i % heads.size()].Id,
                                        .OfflineTick = player.Now() - static_cast<int64_t>(i + 1) * 3 * kTicksPerHour});
      if (member.Rank == ELeagueClass::LC_President) league.Info.ChiefName = member.Name;
      power += member.Power;
    }
    // Both totals follow from the crew: for Coral Wardens the count is 3 and the power 184000 +
    // 96500 + 41200 = 321700.
    league.Info.MemberCount = CountOf(league.Classes);
    league.Info.BattlePower = power;
  }
}

// The first rival has written on the board of a veteran's own alliance.
void GreetVeteran(Player& player, const Created&) {
  // Needs the rivals, so it does nothing while their ids are missing. A board that already holds
  // an entry from an alliance is left alone, so a second veteran in the same alliance adds no
  // second greeting beside the first.
  const auto& ids = player.GetRealm().State<Rivals>().Ids;
  League* own = FindLeague(player, player.Info.LeagueId);
  if (!player.IsVeteran || ids.empty() || !own || !own->Board.LeagueMsgs.empty()) return;
  const League& writer = *FindLeague(player, ids.front());
  own->Board.LeagueMsgs.push_back(
      PbLeagueDiplomaticMessages({.Uid = writer.Crew.begin()->first,
                                  .LeagueId = writer.Info.LeagueId,
                                  .Name = writer.Info.Name,
                                  .ShortName = writer.Info.ShortName,
                                  .LeagueIcon = writer.Info.Icon,
                                  .Message = "Fair winds, neighbours. The reefs are ours to share.",
                                  .Ticks = player.Now() - kTicksPerHour}));
}

NsReqLeagueObserveInfo Observe(Player& player, const NcReqLeagueObserveInfo& request) {
  const League* league = FindLeague(player, request.LeagueId);
  Require(league != nullptr, "There is no such alliance.");
  return NsReqLeagueObserveInfo({.LeagueInfo = SimpleInfoOf(player, *league)});
}

NsSyncApplyConditon Conditions(Player& player, const NcReqApplyConditon&) {
  const NsLeagueInfo& info = OwnLeague(player).Info;
  return NsSyncApplyConditon({.BattlePower = info.BattlePowerLimit, .NeedConfim = info.NeedConfirm});
}

NsSyncApplyConditon ChangeConditions(Player& player, const NcChangeApplyConditon& request) {
  League& league = OwnLeague(player);
  RequireRight(player, league, ELeagueRight::UR_RecruitmentSettings);
  // 0 is allowed, and two of the rivals have it as their limit.
  Require(request.BattlePower >= 0, "A limit is not negative.");
  league.Info.BattlePowerLimit = request.BattlePower;
  league.Info.NeedConfirm = request.NeedConfim;
  return NsSyncApplyConditon({.BattlePower = request.BattlePower, .NeedConfim = request.NeedConfim});
}

NsRespondTodayLeagueExp TodaysExperience(Player& player, const NcReqTodayLeagueExp&) {
  League& league = OwnLeague(player);
  // Indexing TodayExpOf adds an entry of 0 for a member who has none yet, which is why the
  // alliance is not const here.
  return NsRespondTodayLeagueExp(
      {.Exp = league.TodayExpOf[player.Id()], .LeagueExp = league.TodayExp, .LeagueCoin = league.TodayCoin});
}

// The board.

NsDiplomaticMessages Board(Player& player, const NcReqDiplomaticMessages& request) {
  const League* league = FindLeague(player, request.LeagueId);
  Require(league != nullptr, "There is no such alliance.");
  // The answer is a copy, so LeagueId is set on it without touching the stored board. DelMsgs goes
  // along with the entries.
  NsDiplomaticMessages board = league->Board;
  board.LeagueId = request.LeagueId;
  return board;
}

// The writer and the board's members hear of the new entry alone.
void Post(Player& player, const NcSendDiplomaticMessages& request) {
  // The board need not be that of the player's own alliance. The writer decides the kind of entry:
  // one in an alliance leaves a LeagueMsgs entry with its short name and icon, one in none a
  // UserMsgs entry with his own icon.
  League* board = FindLeague(player, request.TargetLeagueId);
  Require(board != nullptr, "There is no such alliance.");
  const int length = StringLengthUtil::RealLengthOfString(request.Message);
  Require(length > 0 && length <= GetIntConst(TableConst::UnionBoardWords), "That message does not fit the board.");
  NsDiplomaticMessages added({.LeagueId = request.TargetLeagueId});
  // Taken before the entry is added, and its name from then on: Delete finds the entry by these
  // ticks alone.
  const int64_t ticks = FreeTicks(board->Board, player.Now());
  if (const League* own = FindLeague(player, player.Info.LeagueId)) {
    added.LeagueMsgs.push_back(PbLeagueDiplomaticMessages({.Uid = player.Id(),
                                                           .LeagueId = own->Info.LeagueId,
                                                           .Name = player.Info.UserName,
                                                           .ShortName = own->Info.ShortName,
                                                           .LeagueIcon = own->Info.Icon,
                                                           .Message = request.Message,
                                                           .Ticks = ticks}));
    board->Board.LeagueMsgs.push_back(added.LeagueMsgs.back());
  } else {
    added.UserMsgs.push_back(PbUserDiplomaticMessages({.Uid = player.Id(),
                                                       .Name = player.Info.UserName,
                                                       .Icon = player.Info.UserIcon,
                                                       .Message = request.Message,
                                                       .Ticks = ticks}));
    board->Board.UserMsgs.push_back(added.UserMsgs.back());
  }
  PushToMembers(player, *board, added);
  // PushToMembers reaches a writer who belongs to this board's alliance, so only an outsider is
  // told separately; otherwise a member would get his entry twice.
  if (player.Info.LeagueId != request.TargetLeagueId) player.Push(added);
}

// On the player's own board a member with the right deletes any entry; anywhere, an author deletes his own.
void Delete(Player& player, const NcDeleteDiplomaticMessages& request) {
  const auto authoredBy = [&](const NsDiplomaticMessages& board, int64_t uid) {
    for (const auto& entry : board.LeagueMsgs)
      if (entry.Ticks == request.Ticks) return entry.Uid == uid;
    for (const auto& entry : board.UserMsgs)
      if (entry.Ticks == request.Ticks) return entry.Uid == uid;
    return false;
  };
  const auto holds = [&](const NsDiplomaticMessages& board) {
    return std::ranges::any_of(board.LeagueMsgs, [&](const auto& e) { return e.Ticks == request.Ticks; }) ||
           std::ranges::any_of(board.UserMsgs, [&](const auto& e) { return e.Ticks == request.Ticks; });
  };
  League* target = FindLeague(player, player.Info.LeagueId);
  // Ticks tell entries apart within a board but not between boards, so the player's own board
  // comes first, and the others are searched only if it has no such entry. On his own board an
  // author needs no right.
  if (target && holds(target->Board)) {
    if (!authoredBy(target->Board, player.Id()))
      RequireRight(player, *target, ELeagueRight::UR_DeleteDiplomaticMessages);
  } else {
    target = nullptr;
    for (auto& [id, league] : player.GetRealm().State<Leagues>().ById) {
      // Elsewhere authorship is part of the search, so another captain's entry with equal ticks on
      // some other board is passed over.
      if (holds(league.Board) && authoredBy(league.Board, player.Id())) target = &league;
    }
    Require(target != nullptr, "Only its author or an officer of the alliance may delete that entry.");
  }
  std::erase_if(target->Board.LeagueMsgs, [&](const auto& e) { return e.Ticks == request.Ticks; });
  std::erase_if(target->Board.UserMsgs, [&](const auto& e) { return e.Ticks == request.Ticks; });
  // The ticks of a deleted entry are kept, so that FreeTicks does not give them to a later entry.
  // If 1000 is deleted while the time is still 1000, the next entry gets 1001.
  target->Board.DelMsgs.push_back(request.Ticks);
  const NsDeleteDiplomaticMessages deleted({.Ticks = request.Ticks});
  PushToMembers(player, *target, deleted);
  if (player.Info.LeagueId != target->Info.LeagueId) player.Push(deleted);
}

}  // namespace VELMORA_UNITY_ID

// Ticks name an entry, so no two entries of a board share them.
int64_t FreeTicks(const NsDiplomaticMessages& board, int64_t now) {
  // Starts from the present and is pushed past each entry, standing or deleted. With now at 500,
  // entries at 480 and 700 and a deleted one at 705, the result is 706; an empty board gives now
  // itself.
  int64_t ticks = now;
  for (const auto& entry : board.LeagueMsgs) ticks = std::max(ticks, entry.Ticks + 1);
  for (const auto& entry : board.UserMsgs) ticks = std::max(ticks, entry.Ticks + 1);
  for (const int64_t deleted : board.DelMsgs) ticks = std::max(ticks, deleted + 1);
  return ticks;
}

// Each handler is registered by its function alone, so the type of its second parameter says which
// message or event it serves. Post and Delete return nothing and push their results themselves.
void RegisterLeagueAffairs(Realm& realm) {
  realm.Listen(FoundRivals);
  realm.Listen(GreetVeteran);
  realm.On(Observe);
  realm.On(Conditions);
  realm.On(ChangeConditions);
  realm.On(TodaysExperience);
  realm.On(Board);
  realm.On(Post);
  realm.On(Delete);
}

}  // namespace velmora::sandbox
