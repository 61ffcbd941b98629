/*
 * Copies the server's alliance messages into records that the client keeps, field by field in the
 * constructors. Only the flag also goes the other way: GenPb builds the message that founding an
 * alliance sends. Nested records are read through OrDefault, so a constructor has no separate
 * branch for one that is missing.
 */
#include "models/league/LeagueRecords.h"

#include "base/Strings.h"
#include "messages/League.h"
#include "messages/LeagueMembers.h"
#include "messages/LeagueServices.h"

namespace velmora {

LeagueFlag::LeagueFlag(const Msg::PbLeagueIcon& icon)
    : BackGround(icon.BackGround), BackColors(icon.BackColors), Icons(icon.Icons) {}

Msg::PbLeagueIcon LeagueFlag::GenPb() const {
  return Msg::PbLeagueIcon({.BackGround = BackGround, .BackColors = BackColors, .Icons = Icons});
}

// Every name here was chosen by another player, so each is kept as their words, tidied for one row as it arrives.
LeagueSimpleInfo::LeagueSimpleInfo(const Msg::PbLeagueSimpleInfo& info)
    : Id(info.Uid),
      Name(info.Name),
      ShortName(info.ShortName),
      Level(info.Level),
      Icon(info.Icon.OrDefault()),
      Langue(info.Language),
      ChiefName(info.ChiefName),
      BattlePower(info.BattlePower),
      MemberCount(info.MemberCount) {}

// Id, Level, ChiefName, BattlePower and MemberCount keep their defaults here; an Id of 0 marks an
// alliance that the server has not numbered yet. LeagueRequests::NcCreateLeague reads just the
// four values set here.
LeagueSimpleInfo::LeagueSimpleInfo(std::string_view name, std::string_view shortName, int language, LeagueFlag icon)
    : Name(name), ShortName(shortName), Icon(std::move(icon)), Langue(language) {}

LeagueMemberRecord::LeagueMemberRecord(const Msg::PbLeagueMember& member)
    : Uid(member.Uid),
      Authority(ELeagueClass{member.Authority}),
      Name(member.Name),
      BattlePower(member.BattlePower),
      Icon(member.Icon),
      Online(member.Online),
      Remark(member.Remark),
      Pos(member.Pos.OrDefault().X, member.Pos.OrDefault().Y),
      IsReinforeRoomOpen(member.IsReinforeRoomOpen),
      OfflineTick(member.OfflineTick) {}

// An applicant is a member record with a time added: the base is filled by the member constructor
// from the nested record, while the time comes from the outer message.
LeagueApplicate::LeagueApplicate(const Msg::PbLeagueApplicant& applicant)
    : LeagueMemberRecord(applicant.LeagueMember.OrDefault()), ApplyTicks(applicant.ApplicateTicks) {}

LeagueHelpItem::LeagueHelpItem(const Msg::PbLeagueHelp& help)
    : Uid(help.Uid),
      UserName(help.UserName),
      UserIcon(help.UserIcon),
      IsBuild(help.IsBuild),
      BuildType(help.BuildType),
      Level(help.Level),
      HelpCount(help.HelpCount),
      HelpMaxNum(help.HelpMaxNum),
      BuildQueue(help.BuildQueue),
      Helped(help.Helped) {}

}  // namespace velmora
