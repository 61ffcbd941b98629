// What the settings screens ask for: names, portraits, public profiles, notices and the operator's console.
#include "sandbox/features/Settings.h"

#include "base/Strings.h"
#include "data/StringLengthUtil.h"
#include "data/TableConst.h"
#include "data/rows/DRSlgitemprice.h"
#include "messages/Notice.h"
#include "sandbox/Feature.h"
#include "sandbox/features/Leagues.h"
#include "sandbox/features/Parts.h"
#include "sandbox/features/sea/Sea.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

// With the item if the player has one, or else with its price.
void PayForRename(Player& player) {
  const int item = GetIntConst(TableConst::RenameItem);
  if (ItemCount(player, item) > 0) return Charge(player, {.Items = {{item, 1}}});
  const DRSlgitemprice& price = Row<DRSlgitemprice>(item);
  Charge(player, static_cast<EMoneyType>(price.Itempricetype), price.Itemprice);
}

// A new captain must name himself before he first sails or speaks, and he is given the quill that pays for it, so
// that the naming takes none of his diamonds. Later names are his to pay for.
void GiveFirstQuill(Player& player, const Created&) {
  if (player.Info.RenameTimes == 0) AddItem(player, GetIntConst(TableConst::RenameItem), 1);
}

NsChangeName Rename(Player& player, const NcChangeName& request) {
  Require(!StringLengthUtil::StringLengthIllegal(request.Name, StringLengthUtil::GenericNameMaxCount,
                                                 StringLengthUtil::GenericNameMinCount),
          "The name is too long or too short.");
  for (const Player* other : player.GetRealm().Players()) {
    Require(other->Info.UserName != request.Name, "The name is taken.", ErrorCode::ErrSameName);
  }
  PayForRename(player);
  player.Info.UserName = request.Name;
  return NsChangeName({.Name = request.Name, .RenameTimes = ++player.Info.RenameTimes});
}

NsChangeUserIcon ChangeIcon(Player& player, const NcChangeUserIcon& request) {
  Require(std::ranges::count(player.Info.UserIcons, request.IconId) > 0, "The player has not gained this icon.");
  player.Info.UserIcon = request.IconId;
  return NsChangeUserIcon({.IconId = request.IconId});
}

// A rival's card tells what its harbour at sea tells.
NsGetUserInfo RivalProfile(Realm& realm, Cell home) {
  const Spot spot = SpotAt(realm, home);
  Require(spot.What == Spot::Kind::Rival, "There is no such player.");
  const PbGridUserInfo rival = DescribeRival(home, spot.TableId);
  return NsGetUserInfo({.Name = rival.PlayerName,
                        .FightPower = rival.PlayerForce,
                        .HeadIcon = rival.PlayerIcon,
                        .Pos = PosOf(home),
                        .Level = rival.PlayerLevel,
                        .CurResearchGroup = rival.FleetLevel});
}

// A member whom nobody plays is known by what his alliance lists.
NsGetUserInfo CrewProfile(const League& league, const PbLeagueMember& member) {
  return NsGetUserInfo({.Name = member.Name,
                        .LeagueId = league.Info.LeagueId,
                        .LeagueName = league.Info.Name,
                        .LeagueShortName = league.Info.ShortName,
                        .FightPower = member.BattlePower,
                        .HeadIcon = member.Icon});
}

NsGetUserInfo Profile(Player& asker, const NcGetUserInfo& request) {
  const Ptr<Player> player = asker.GetRealm().FindPlayer(request.Uid);
  if (!player) {
    if (const auto rivalHome = RivalHome(request.Uid)) return RivalProfile(asker.GetRealm(), *rivalHome);
    if (const League* crew = CrewLeagueOf(asker, request.Uid)) return CrewProfile(*crew, crew->Crew.at(request.Uid));
    // Someone who has only posted on a board is known by his post.
    const auto post = LatestPostBy(asker, request.Uid);
    Require(post != nullptr, "There is no such player.");
    return NsGetUserInfo({.Name = post->Name, .HeadIcon = post->Icon});
  }
  const PbUserInfo& info = player->Info;
  NsGetUserInfo profile({.Name = info.UserName,
                         .LeagueId = info.LeagueId,
                         .FightPower = PowerOf(*player),
                         .HeadIcon = info.UserIcon,
                         .Pos = info.Pos,
                         .IsReinforceRoomOpen = player->IsVeteran,
                         .Level = info.Level,
                         .CurResearchGroup = info.CollegeData->CurResearchGroup});
  // The profile shows the parts the captain has fitted.
  profile.Parts = WorkshopOf(*player).Fitted;
  const auto& leagues = asker.GetRealm().State<Leagues>().ById;
  if (const auto league = leagues.find(info.LeagueId); league != leagues.end()) {
    profile.LeagueName = league->second.Info.Name;
    profile.LeagueShortName = league->second.Info.ShortName;
  }
  return profile;
}

// The console takes the commands of the features, as journeys do.
NsGMCommand RunOperatorCommand(Player& player, const NcGMCommand& request) {
  const Realm::Words words = Split(Trim(request.Cmd), ' ');
  try {
    player.GetRealm().RunCommand(words.front(), {words.begin() + 1, words.end()});
    return NsGMCommand({.Ret = "Done."});
  } catch (const std::exception& error) {
    return NsGMCommand({.Ret = error.what()});
  }
}

}  // namespace VELMORA_UNITY_ID

NsListGMNotice ListNotices(Player& player, const NcListGMNotice&) {
  return NsListGMNotice({.NoticeInfo = player.GetRealm().State<Notices>().Published});
}

void RegisterSettings(Realm& realm) {
  realm.Listen(GiveFirstQuill);
  realm.On(Rename);
  realm.On(ChangeIcon);
  realm.On(Profile);
  realm.On(ListNotices);
  realm.On(RunOperatorCommand);
}

}  // namespace velmora::sandbox
