// Alliances: founding, joining, leaving, their names and texts. An alliance that asks for approval keeps those who
// apply waiting; any other admits them at once.
#include "sandbox/features/Leagues.h"

#include <regex>

#include "base/Log.h"
#include "data/LeagueRights.h"
#include "data/StringLengthUtil.h"
#include "data/TableConst.h"
#include "data/rows/DRSlgitemprice.h"
#include "data/rows/DRUnionclassright.h"
#include "data/rows/DRUnionmainlevel.h"
#include "messages/LeagueMembers.h"
#include "messages/LeagueServices.h"
#include "messages/LeagueSettings.h"
#include "messages/Legion.h"
#include "sandbox/Feature.h"
#include "sandbox/features/sea/Areas.h"
#include "sandbox/features/sea/Sea.h"

namespace velmora::sandbox {
// Alliances live in one realm-wide map, and a player points into it through Info.LeagueId, where 0
// means none. Each alliance's Classes maps a member's id to a rank and decides who belongs, while
// Crew holds ready-made records for captains whom nobody plays. Founding and direct joining both
// end in Admit, and Leave undoes what Admit did; these keep Classes, MemberCount and the player's
// LeagueId in step. Edits pass through Editable, which finds the sender's own alliance and checks
// the rank before anything is written.
inline namespace VELMORA_UNITY_ID {

// The client's rankings take the id 1 for no alliance.
constexpr int64_t kFirstLeagueId = 100;

// When the player's last connection closed, for the member list's "last seen".
struct LastSeen {
  // Stays 0 until the player's first Left event, which OfflineTickOf takes as "never seen".
  int64_t LeftTick = 0;
  VELMORA_SAVED(LeftTick)
};

// A member who has not been online since the realm began, such as the veteran's allies, was last seen a day ago.
int64_t OfflineTickOf(Player& member) {
  // An online member reports 0, so a stale LeftTick from an earlier visit is not sent along with
  // Online.
  if (member.IsOnline()) return 0;
  const int64_t left = member.State<LastSeen>().LeftTick;
  return left != 0 ? left : member.Now() - kTicksPerDay;
}

// The player only serves to reach the realm, so anyone's Player gives the same map. It is ordered
// by id, which FoundCrewLeague needs to find the highest one.
std::map<int64_t, League>& AllLeagues(Player& player) { return player.GetRealm().State<Leagues>().ById; }

League& LeagueWithId(Player& player, int64_t id) {
  // The check must come before operator[], which would otherwise create an empty alliance under an
  // unknown id. It also turns away players without an alliance, since their id 0 lies below
  // kFirstLeagueId.
  Require(AllLeagues(player).contains(id), "There is no such alliance.");
  return AllLeagues(player)[id];
}

// The alliance's record, for a member who may change it.
NsLeagueInfo& Editable(Player& player, ELeagueRight right) {
  // The alliance is taken from the player and not from the request, so a member can edit no other.
  // The reference returned is the live record: writing to it changes the alliance at once.
  League& league = OwnLeague(player);
  RequireRight(player, league, right);
  return league.Info;
}

// The rules that the client checks too: a name of letters, digits and blanks, 3 to 12 long; a tag of exactly 3.
bool IsNameAllowed(const std::string& name) {
  static const std::regex kLettersDigitsBlanks("^[a-zA-Z0-9\\s]*$");
  // The pattern also matches an empty text, so the lower bound comes from the length check alone.
  // "Sea Wolves 7" passes with exactly 12 characters, while "Sea-Wolves" fails on its hyphen.
  return std::regex_match(name, kLettersDigitsBlanks) &&
         !StringLengthUtil::StringLengthIllegal(name, StringLengthUtil::LeagueNameMaxCount,
                                                StringLengthUtil::LeagueNameMinCount);
}

bool IsShortNameAllowed(const std::string& shortName) {
  // The same count is given as maximum and minimum, which leaves a single permitted length.
  return !StringLengthUtil::StringLengthIllegal(shortName, StringLengthUtil::LeagueShortNameCount,
                                                StringLengthUtil::LeagueShortNameCount);
}

// Names are free when no other alliance has them, whatever their case.
bool IsFree(Player& player, const std::string& text, std::string NsLeagueInfo::*field, int64_t except = 0) {
  // The member pointer lets one search serve both names and tags. The default `except` of 0
  // matches no alliance, so every one is compared.
  const auto lower = [](std::string value) {
    // std::tolower is undefined for negative values other than EOF, which a plain char above 127
    // can be; hence the cast to unsigned char first.
    for (char& c : value) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return value;
  };
  for (const auto& [id, league] : AllLeagues(player)) {
    if (id != except && lower(league.Info.*field) == lower(text)) return false;
  }
  return true;
}

void RequireName(Player& player, const std::string& name, int64_t except) {
  // Passing the alliance's own id as `except` lets it change only the capitals of its name, from
  // "nova" to "Nova", which would otherwise collide with itself. Founding passes 0, as there is no
  // alliance to exempt yet.
  Require(IsNameAllowed(name) && IsFree(player, name, &NsLeagueInfo::Name, except), "That name may not be used.");
}

void RequireShortName(Player& player, const std::string& shortName, int64_t except) {
  Require(IsShortNameAllowed(shortName) && IsFree(player, shortName, &NsLeagueInfo::ShortName, except),
          "That tag may not be used.");
}

// One of the item, or its price when the bag has none.
void PayItem(Player& player, int itemId) {
  // The item is used up before money is considered. The price row is looked up only when the bag
  // has none, so an item that is at hand needs no row.
  if (ItemCount(player, itemId) > 0) return Charge(player, Cost{.Items = {{itemId, 1}}});
  const DRSlgitemprice& price = Row<DRSlgitemprice>(itemId);
  Charge(player, static_cast<EMoneyType>(price.Itempricetype), price.Itemprice);
}

std::vector<int64_t> AppliedBy(Player& player) {
  std::vector<int64_t> applied;
  for (const auto& [id, league] : AllLeagues(player)) {
    if (Contains(league.Applicants, player.Id())) applied.push_back(id);
  }
  return applied;
}

void PushBaseInfo(Player& player, bool isJoin) {
  // Works only once the player's LeagueId and class are set, because both the alliance and the
  // Authority sent are looked up through them. Admit therefore calls it last but one.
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
  // Both texts are checked before FoundLeague creates anything, so a refused tag leaves no
  // half-made alliance behind. The empty answer is enough, because Admit pushes the alliance's
  // base info to the founder.
  RequireName(player, request.Name, 0);
  RequireShortName(player, request.ShortName, 0);
  FoundLeague(
      player,
      NsLeagueInfo(
          {.Name = request.Name, .ShortName = request.ShortName, .Language = request.Language, .Icon = request.Icon}));
  return {};
}

NsApplyLeague Join(Player& player, const NcApplyLeague& request) {
  Require(player.Info.LeagueId == 0, "The player is in an alliance.");
  League& league = LeagueWithId(player, request.LeagueId);
  const int64_t power = PowerOf(player);
  // Power equal to the limit is enough: with a limit of 5000, a player of 5000 gets in and one of
  // 4999 does not. The limit holds for applications as well as for direct admission.
  Require(power >= league.Info.BattlePowerLimit, "The player's power is below the alliance's limit.");
  if (league.Info.NeedConfirm) {
    // Applying twice keeps a single entry, so the applicant's place in the queue stays the same.
    if (!Contains(league.Applicants, player.Id())) league.Applicants.push_back(player.Id());
  } else {
    Admit(player, league, ELeagueClass::LC_Member);
  }
  return NsApplyLeague({.LeagueId = request.LeagueId});
}

NsRevocationApply Withdraw(Player& player, const NcRevocationApply& request) {
  // Erasing an id that is not in the list does nothing, so withdrawing twice gets the same answer.
  std::erase(LeagueWithId(player, request.LeagueId).Applicants, player.Id());
  return NsRevocationApply({.LeagueId = request.LeagueId});
}

NsLeagueLeave Leave(Player& player, const NcLeaveLeague& = {}) {
  League& league = OwnLeague(player);
  // The rank must be read before the next line erases it, or the alliance would not learn that it
  // needs a new president.
  const bool wasPresident = league.Classes[player.Id()] == static_cast<int>(ELeagueClass::LC_President);
  league.Classes.erase(player.Id());
  league.Info.MemberCount = CountOf(league.Classes);
  if (league.Classes.empty()) {
    // An alliance without members is removed, and `league` refers to nothing from here on. The key
    // comes from the player, whose LeagueId is for that reason cleared only further down.
    AllLeagues(player).erase(player.Info.LeagueId);
  } else if (wasPresident) {
    // The longest-standing member takes the helm.
    auto& [heir, rank] = *league.Classes.begin();
    // `rank` is a reference into Classes, so this assignment promotes the heir. The map is ordered
    // by id: if members 12 and 40 remain, 12 becomes president.
    rank = static_cast<int>(ELeagueClass::LC_President);
    const auto member = player.GetRealm().FindPlayer(heir);
    const auto crew = league.Crew.find(heir);
    // ChiefName is a copied text that does not follow the rank, so it is renewed here. The heir
    // may be a real player or one of the crew, and both are tried.
    league.Info.ChiefName = member ? member->Info.UserName : crew != league.Crew.end() ? crew->second.Name : "";
  }
  // Cleared before the city is reported as changed, so that the player no longer counts as a
  // member when that happens.
  player.Info.LeagueId = 0;
  CityRetagged(player);
  return {};
}

NsApplyingLeague ListLeagues(Player& player, const NcReqApplicantLeague& request) {
  NsApplyingLeague answer;
  // The ids are sent even when OnlyApply is off, so the full list still shows where the player has
  // applied.
  answer.AppliedIds = AppliedBy(player);
  for (const auto& [id, league] : AllLeagues(player)) {
    if (request.OnlyApply && !Contains(answer.AppliedIds, id)) continue;
    answer.Leagues.push_back(SimpleInfoOf(player, league));
  }
  return answer;
}

NsLeagueMembers ListMembers(Player& player, const NcReqMemberList& request) {
  NsLeagueMembers answer({.Id = request.LeagueId});
  const League& league = LeagueWithId(player, request.LeagueId);
  for (const auto& [id, rank] : league.Classes) {
    // Crew members come first because they have a stored record and no Player to build one from.
    // It is sent as it stands, while a real player's entry is put together afresh for each
    // request.
    if (const auto crew = league.Crew.find(id); crew != league.Crew.end()) {
      answer.Members.push_back(crew->second);
      continue;
    }
    const auto member = player.GetRealm().FindPlayer(id);
    if (!member) {
      Log::Error("A member of alliance {0} is nobody: {1}", request.LeagueId, id);
      continue;
    }
    answer.Members.push_back(PbLeagueMember({.Uid = id,
                                             .Name = member->Info.UserName,
                                             .BattlePower = static_cast<int>(PowerOf(*member)),
                                             .Authority = rank,
                                             .Icon = member->Info.UserIcon,
                                             .Online = member->IsOnline(),
                                             .Remark = ValueOr(league.Remarks, id),
                                             .Pos = member->Info.Pos,
                                             // A veteran's reinforcement room is built, as the grid detail says.
                                             .IsReinforeRoomOpen = member->IsVeteran,
                                             .OfflineTick = OfflineTickOf(*member)}));
  }
  return answer;
}

// The members' cities at sea show the alliance's tag and flag.
void RetagCities(Player& anyone, const League& league) {
  for (const auto& [id, rank] : league.Classes) {
    // Crew members have no Player and so no city to redraw; they are passed over.
    if (const auto member = anyone.GetRealm().FindPlayer(id)) CityRetagged(*member);
  }
}

void RegisterEdits(Realm& realm) {
  // A new name or tag is checked as on founding, paid for, and told to every member. Only what changes is checked, so
  // that an alliance whose name the rules of today would refuse may still take a new tag.
  realm.On([](Player& player, const NcLeagueChangeName& request) {
    NsLeagueInfo& info = Editable(player, ELeagueRight::UR_ChangeName);
    RequireName(player, request.Name, info.LeagueId);
    // Paying comes after the right and the name are checked and before the name is written, so a
    // refused request costs nothing.
    PayItem(player, GetIntConst(TableConst::UnionRenameItem));
    info.Name = request.Name;
    PushToMembers(player, OwnLeague(player), NsLeagueChangeName({.Name = info.Name, .ShortName = info.ShortName}));
  });
  realm.On([](Player& player, const NcLeagueChangeShortName& request) {
    NsLeagueInfo& info = Editable(player, ELeagueRight::UR_ChangeName);
    RequireShortName(player, request.ShortName, info.LeagueId);
    PayItem(player, GetIntConst(TableConst::UnionRenameItem));
    info.ShortName = request.ShortName;
    PushToMembers(player, OwnLeague(player), NsLeagueChangeName({.Name = info.Name, .ShortName = info.ShortName}));
    // The map shows the tag and not the full name, which is why the handler for names has no such
    // step.
    RetagCities(player, OwnLeague(player));
  });
  realm.On([](Player& player, const NcCheckNameVaild& request) {
    // The answer reserves nothing. Another alliance may take the name in the meantime, so founding
    // and renaming check it again.
    return NsCheckNameVaild(
        {.Vaild = IsNameAllowed(request.Name) && IsFree(player, request.Name, &NsLeagueInfo::Name)});
  });
  realm.On([](Player& player, const NcCheckShortNameVaild& request) {
    return NsCheckShortNameVaild(
        {.Vaild = IsShortNameAllowed(request.Name) && IsFree(player, request.Name, &NsLeagueInfo::ShortName)});
  });
  // Every member sees the new flag.
  realm.On([](Player& player, const NcReqChangLeagueIcon& request) {
    NsLeagueInfo& info = Editable(player, ELeagueRight::UR_ChangeFlag);
    // The flag is optional in the message. Without this check an empty request would be paid for
    // and wipe the present flag.
    Require(static_cast<bool>(request.LeagueIcon), "No flag was sent.");
    PayItem(player, GetIntConst(TableConst::UnionFlagItem));
    info.Icon = request.LeagueIcon;
    PushToMembers(player, OwnLeague(player), NsChangeLeagueIcon({.LeagueIcon = info.Icon}));
    RetagCities(player, OwnLeague(player));
  });
  realm.On([](Player& player, const NcChangeLanguage& request) {
    // Editable refuses before the assignment can happen. Unlike a new name or flag, the change is
    // answered to the sender alone.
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

}  // namespace VELMORA_UNITY_ID

int64_t PowerOf(const Player& player) {
  const auto& statistics = player.Info.StatisticsAttr;
  const size_t total = EnumValue(EStatisticsattr::PA_TotalCombatPower);
  // A player whose statistics do not reach as far as the total counts as having no power.
  return total < statistics.size() ? statistics[total] : 0;
}

League* FindLeague(Player& player, int64_t id) {
  const auto found = AllLeagues(player).find(id);
  // Returns null where OwnLeague would refuse, for callers to whom a missing alliance is normal.
  // The pointer stays valid until that alliance is erased, as a std::map does not move its
  // entries.
  return found == AllLeagues(player).end() ? nullptr : &found->second;
}

const League* CrewLeagueOf(Player& anyone, int64_t id) {
  for (const auto& [leagueId, league] : AllLeagues(anyone)) {
    if (league.Crew.contains(id)) return &league;
  }
  return nullptr;
}

std::optional<int64_t> CrewMemberNamed(Player& anyone, std::string_view name) {
  for (const auto& [leagueId, league] : AllLeagues(anyone)) {
    for (const auto& [id, member] : league.Crew) {
      // The comparison is exact, capitals included. If two alliances have a captain of that name,
      // the one with the lower alliance id wins.
      if (member.Name == name) return id;
    }
  }
  return std::nullopt;
}

const PbUserDiplomaticMessages* LatestPostBy(Player& anyone, int64_t id) {
  const PbUserDiplomaticMessages* latest = nullptr;
  for (const auto& [leagueId, league] : AllLeagues(anyone)) {
    for (const PbUserDiplomaticMessages& post : league.Board.UserMsgs) {
      // Posts are searched across every alliance's board. Of two with equal ticks the first found
      // stays. The result points into the board itself, so use it before the board's posts change.
      if (post.Uid == id && (!latest || post.Ticks > latest->Ticks)) latest = &post;
    }
  }
  return latest;
}

League& OwnLeague(Player& player) { return LeagueWithId(player, player.Info.LeagueId); }

void RequireRight(Player& player, League& league, ELeagueRight right) {
  const auto& rights = Row<DRUnionclassright>(league.Classes[player.Id()]).Right;
  // Rights are numbered from 1 and the row's list from 0, so right 3 is read at index 2. A list
  // too short for the right makes `at` throw instead of reading past its end.
  Require(rights.at(static_cast<int>(right) - 1) > 0, "The member's class may not do that.");
}

void PushToMembers(Player& player, const League& league, const Msg::Packet& message) {
  for (const auto& [id, rank] : league.Classes) {
    const auto member = player.GetRealm().FindPlayer(id);
    // Crew members and players who are offline are skipped, and nothing is kept for them. A player
    // who returns gets the base info through the Entered listener.
    if (member && member->IsOnline()) member->Push(message);
  }
}

int64_t LeaguePower(Player& anyone, const League& league) {
  int64_t power = 0;
  for (const auto& [id, rank] : league.Classes) {
    // Crew members count with their stored power and players with their present one: a captain of
    // 25000 and a player of 40000 make 65000. An id that is neither adds nothing.
    if (const auto crew = league.Crew.find(id); crew != league.Crew.end()) {
      power += crew->second.BattlePower;
    } else if (const auto member = anyone.GetRealm().FindPlayer(id)) {
      power += PowerOf(*member);
    }
  }
  return power;
}

PbLeagueSimpleInfo SimpleInfoOf(Player& anyone, const League& league) {
  const NsLeagueInfo& info = league.Info;
  // Stays 0 when nobody holds the president's rank, as in an alliance fresh from FoundCrewLeague.
  int64_t chief = 0;
  for (const auto& [id, rank] : league.Classes) {
    if (rank == static_cast<int>(ELeagueClass::LC_President)) chief = id;
  }
  return PbLeagueSimpleInfo({.Uid = info.LeagueId,
                             .Name = info.Name,
                             .ShortName = info.ShortName,
                             .ChiefName = info.ChiefName,
                             .Language = info.Language,
                             .Level = info.Level,
                             .MemberCount = info.MemberCount,
                             .BattlePower = LeaguePower(anyone, league),
                             .Icon = info.Icon,
                             .Desc = info.Desc,
                             .BattlePowerLimit = info.BattlePowerLimit,
                             .NeedConfirm = info.NeedConfirm,
                             .DescModifyTime = info.DescModifyTime,
                             .NoticeModifyTime = info.NoticeModifyTime,
                             .ChiefId = chief});
}

void AddLeagueExp(Player& player, League& league, int exp) {
  NsLeagueInfo& info = league.Info;
  info.Exp += exp;
  league.TodayExp += exp;
  const int level = info.Level;
  while (const auto row = FindRow<DRUnionmainlevel>(info.Level)) {
    // Exp counts from the start of the present level. If levels 1 and 2 cost 100 and 200, 350 at
    // level 1 becomes 250 at level 2, then 50 at level 3. On the last level there is no next row,
    // so the loop stops and Exp goes on growing.
    if (!FindRow<DRUnionmainlevel>(info.Level + 1) || info.Exp < row->ExpTime) break;
    info.Exp -= row->ExpTime;
    ++info.Level;
  }
  // One message covers the whole climb, however many levels were gained. The full record follows
  // in any case, because Exp has changed even without a new level.
  if (info.Level != level) PushToMembers(player, league, NsLeagueLevelUp({.Level = info.Level}));
  PushToMembers(player, league, info);
}

int64_t FoundCrewLeague(Player& anyone, NsLeagueInfo info) {
  // One more than the highest id in use: after 104 comes 105, and the first alliance gets 100.
  const int64_t id = AllLeagues(anyone).empty() ? kFirstLeagueId : AllLeagues(anyone).rbegin()->first + 1;
  League& league = AllLeagues(anyone)[id];
  league.Info = std::move(info);
  // The id and level are set after the move, so whatever the caller put there is overwritten. The
  // alliance has no members yet; the caller must add them.
  league.Info.LeagueId = id;
  league.Info.Level = 1;
  return id;
}

League& FoundLeague(Player& president, NsLeagueInfo info) {
  // Admit checks this too, but only after the record exists. Checking here first keeps a refused
  // founder from leaving an empty alliance in the map.
  Require(president.Info.LeagueId == 0, "The player is in an alliance.");
  League& league = AllLeagues(president)[FoundCrewLeague(president, std::move(info))];
  league.Info.ChiefName = president.Info.UserName;
  Admit(president, league, ELeagueClass::LC_President);
  return league;
}

void Admit(Player& player, League& league, ELeagueClass rank) {
  Require(player.Info.LeagueId == 0, "The player is in an alliance.");
  // The order matters: PushBaseInfo finds the alliance through the player's LeagueId and reads the
  // rank from Classes, so both are written before it runs. The check above keeps a player from
  // being a member of two alliances.
  league.Classes[player.Id()] = static_cast<int>(rank);
  league.Info.MemberCount = CountOf(league.Classes);
  player.Info.LeagueId = league.Info.LeagueId;
  PushBaseInfo(player, /*isJoin=*/true);
  CityRetagged(player);
}

void CityRetagged(Player& member) {
  // A player without a position has no city at sea, and so no cell to report.
  if (member.Info.Pos) CellChanged(member.GetRealm(), HomeOf(member));
}

// Gives other features the same steps as the client's own request to leave, succession included.
Msg::NsLeagueLeave LeaveLeague(Player& player) { return Leave(player); }

void RegisterLeagues(Realm& realm) {
  realm.On(Found);
  realm.On(Join);
  realm.On(Withdraw);
  realm.On(Leave);
  realm.On(ListLeagues);
  realm.On(ListMembers);
  RegisterEdits(realm);
  realm.On([](Player& player, const NcReqLeagueInfo&) {
    League& league = OwnLeague(player);
    // The stored power goes stale as members grow, so it is worked out again before the record is
    // returned.
    league.Info.BattlePower = LeaguePower(player, league);
    return league.Info;
  });
  realm.ByDefault([](Player&, const NcSyncLegion&) { return NsSyncLegion(); });
  realm.Listen([](Player& player, const Entered&) {
    // isJoin is false here because the player was a member already; Admit sends the same message
    // with true.
    if (player.Info.LeagueId != 0) PushBaseInfo(player, /*isJoin=*/false);
  });
  realm.Listen([](Player& player, const Left&) { player.State<LastSeen>().LeftTick = player.Now(); });
}

}  // namespace velmora::sandbox
