// What the client knows about alliances and their members.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/ForeignText.h"
#include "data/LeagueRights.h"
#include "engine/scene/Math.h"
#include "messages/Forward.h"

namespace velmora {

// An alliance's flag, League::LeagueIcon. The view that paints it is the panels' LeagueIcon.
struct LeagueFlag {
  LeagueFlag() = default;
  explicit LeagueFlag(const Msg::PbLeagueIcon& icon);

  void Setup(const Msg::PbLeagueIcon& icon) { *this = LeagueFlag(icon); }
  void Clear() { *this = {}; }
  Msg::PbLeagueIcon GenPb() const;
  bool operator==(const LeagueFlag&) const = default;

  int BackGround = 0;
  std::vector<int> BackColors;
  std::vector<int> Icons;
};

// An alliance that can be joined, or the one about to be founded.
struct LeagueSimpleInfo {
  LeagueSimpleInfo() = default;
  explicit LeagueSimpleInfo(const Msg::PbLeagueSimpleInfo& info);
  // The one that the player is about to found, with the names that they typed.
  LeagueSimpleInfo(std::string_view name, std::string_view shortName, int language, LeagueFlag icon);

  void SetApplied(bool applied) { Applied = applied; }
  void SetIndex(int index) { Index = index; }

  int64_t Id = 0;
  ForeignText Name;
  ForeignText ShortName;
  int Level = 0;
  LeagueFlag Icon;
  int Langue = 0;
  ForeignText ChiefName;
  int64_t BattlePower = 0;
  int MemberCount = 0;
  bool Applied = false;
  // Its place among the player's applications, or -1.
  int Index = 0;
};

// League::LeagueMember. The row that shows one is the panels' LeagueMember.
struct LeagueMemberRecord {
  LeagueMemberRecord() = default;
  explicit LeagueMemberRecord(const Msg::PbLeagueMember& member);

  int64_t Uid = 0;
  ELeagueClass Authority{};
  ForeignText Name;
  int BattlePower = 0;
  int Icon = 0;
  bool Online = false;
  // What an officer of the alliance wrote of the member.
  ForeignText Remark;
  // The cell of the member's city.
  Vector2Int Pos{};
  bool IsReinforeRoomOpen = false;
  int64_t OfflineTick = 0;
};

struct LeagueApplicate : LeagueMemberRecord {
  explicit LeagueApplicate(const Msg::PbLeagueApplicant& applicant);

  int64_t ApplyTicks = 0;
};

// A member's call for help with a queue. The server knows it by Uid, BuildQueue and IsBuild.
struct LeagueHelpItem {
  explicit LeagueHelpItem(const Msg::PbLeagueHelp& help);

  int64_t Uid = 0;
  ForeignText UserName;
  int UserIcon = 0;
  bool IsBuild = false;
  Msg::EBuildingType BuildType{};
  int Level = 0;
  int HelpCount = 0;
  int HelpMaxNum = 0;
  int BuildQueue = 0;
  // The members who have helped.
  std::vector<int64_t> Helped;
};

}  // namespace velmora
