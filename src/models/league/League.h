#pragma once

#include <string>
#include <vector>

#include "engine/text/Markup.h"
#include "models/ServerModel.h"
#include "models/league/LeagueRecords.h"
#include "models/league/LeagueRequests.h"

namespace velmora {

// The player's alliance. Its changes are announced on the core bus, by the events of WorldEvents. Its requests are
// those of LeagueRequests, reached through it: League::NcAbdicate(uid).
class League : public ServerModel<League>, public LeagueRequests {
 public:
  using LeagueIcon = velmora::LeagueFlag;
  using LeagueSimpleInfo = velmora::LeagueSimpleInfo;
  using LeagueMember = velmora::LeagueMemberRecord;
  using LeagueApplicate = velmora::LeagueApplicate;
  using LeagueHelpItem = velmora::LeagueHelpItem;

  // The alliances that can be joined.
  struct EALeagueList : GameEventArgs<EALeagueList> {
    std::vector<LeagueSimpleInfo> LeagueSimples;
  };

  // "[TAG]Name", or the text for having no alliance.
  Markup GetFullName() const;
  bool IsLeagueMonsterUnlock(int monsterId) const;
  const ForeignText& ShortName() const { return m_ShortName; }
  // Whether the member list of the player's alliance has come since the player joined it. Until it has, nobody is
  // known to be a member.
  bool KnowsMembers() const { return LeagueId > 0 && m_MembersOf == LeagueId; }
  // What the member list says of this captain; empty for anyone who is no member.
  Ptr<const LeagueMember> MemberOf(int64_t uid) const;
  // The members that a list of the server names, any alliance's, as many as the alliance's table allows, with one
  // warning for a longer list.
  static std::vector<LeagueMember> MembersOf(const Msg::NsLeagueMembers& message);

  // These tell nobody.
  void SetShortName(ForeignText shortName);
  void RemoveApplicant(int64_t uid);
  void ChangeLeaguePublicMoney(int money) { PublicMoney = money; }

  using Handles =
      Messages<Msg::NsLeagueBaseInfo, Msg::NsLeagueInfo, Msg::NsApplyingLeague, Msg::NsLeagueChangeName,
               Msg::NsSyncLanguage, Msg::NsChangeNotice, Msg::NsChangeNoticeTimeLimt, Msg::NsChangeDesc,
               Msg::NsChangeDescTimeLimt, Msg::NsLeagueLeave, Msg::NsAuthorityChange, Msg::NsLeagueLevelUp,
               Msg::NsLeagueHelpList, Msg::NsChangeBounty, Msg::NsChangeLeagueIcon, Msg::NsCreateLeague,
               Msg::NsLeagueMembers, Msg::NsRespondAbandonMember, Msg::NsRespondAuthorityChange, Msg::NsRespondAbdicate,
               Msg::NsLeagueApplicants, Msg::NsChangeRemark, Msg::NsUnlockLeagueMonster>;
  void On(const Msg::NsLeagueBaseInfo& message);
  void On(const Msg::NsLeagueInfo& message);
  void On(const Msg::NsApplyingLeague& message);
  void On(const Msg::NsLeagueChangeName& message);
  void On(const Msg::NsSyncLanguage& message);
  void On(const Msg::NsChangeNotice& message);
  void On(const Msg::NsChangeNoticeTimeLimt& message);
  void On(const Msg::NsChangeDesc& message);
  void On(const Msg::NsChangeDescTimeLimt& message);
  void On(const Msg::NsLeagueLeave& message);
  void On(const Msg::NsAuthorityChange& message);
  void On(const Msg::NsLeagueLevelUp& message);
  void On(const Msg::NsLeagueHelpList& message);
  void On(const Msg::NsChangeBounty& message);
  void On(const Msg::NsChangeLeagueIcon& message);
  void On(const Msg::NsCreateLeague& message);
  void On(const Msg::NsLeagueMembers& message);
  void On(const Msg::NsRespondAbandonMember& message);
  void On(const Msg::NsRespondAuthorityChange& message);
  void On(const Msg::NsRespondAbdicate& message);
  void On(const Msg::NsLeagueApplicants& message);
  void On(const Msg::NsChangeRemark& message);
  void On(const Msg::NsUnlockLeagueMonster& message);

  // 0 without an alliance.
  int64_t LeagueId = 0;
  ForeignText Name;
  int JoinLevel = 0;
  int Language = -1;
  int Level = 0;
  int Exp = 0;
  int BattlePowerLimit = 0;
  // The declaration to other alliances, and the notice to the members.
  ForeignText Desc;
  ForeignText Notice;
  // Server ticks.
  int64_t DescModifyTime = 0;
  int64_t NoticeModifyTime = 0;
  // The player's ELeagueClass.
  int Authority = -1;
  ForeignText ChiefName;
  int64_t BattlePower = 0;
  int MemberCount = 0;
  LeagueIcon Icon;
  std::vector<LeagueMember> Members;
  std::vector<LeagueApplicate> Applicats;
  // Rows of Unionmonster.
  std::vector<int> UnlockLeagueMonsters;

  // These three outlast the membership, but not the login.
  int64_t PublicMoney = 0;
  // What the player has earned by helping.
  int Bounty = 0;
  std::vector<LeagueHelpItem> HelpList;

 protected:
  void OnClear() override;

 private:
  void SetLeagueId(int64_t id);
  Ptr<LeagueMember> FindMember(int64_t uid);

  ForeignText m_ShortName;
  // The alliance whose member list `Members` holds.
  int64_t m_MembersOf = 0;
};

}  // namespace velmora
