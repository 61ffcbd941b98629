#pragma once

#include <string>
#include <vector>

#include "engine/text/Markup.h"
#include "models/ServerModel.h"
#include "models/league/LeagueRecords.h"

namespace velmora {

// The player's alliance. Its changes are announced on the core bus, by the events of WorldEvents.
class League : public ServerModel<League> {
 public:
  // The requests that the screens send; each builds its message and sends it.
  static void NcLeagueShopBuy(int32_t goodsId, int32_t num);
  static void NcReqMemberList(int64_t leagueId);
  static void NcCancleLeagueRecall();
  static void NcReqApplicant();
  static void NcAcceptApplicant(int64_t uid);
  static void NcRejectApplicant(int64_t uid);
  static void NcCheckNameVaild(std::string name);
  static void NcCheckShortNameVaild(std::string name);
  static void NcUpgradeMemberAuthority(int64_t uid);
  static void NcDowngradeMemberAuthority(int64_t uid);
  static void NcLeagueHelpMember(std::vector<Msg::PbLeagueHelp> helpList);
  static void NcReqChangLeagueIcon(Msg::Nested<Msg::PbLeagueIcon> leagueIcon);
  static void NcApplyLeague(int64_t leagueId);
  static void NcRevocationApply(int64_t leagueId);
  static void NcLeaveLeague();
  static void NcReqLeagueRecallTicks();
  static void NcAbdicate(int64_t uid);
  static void NcReqLeagueRecall();
  static void NcAbandonMember(int64_t uid);
  static void NcChangeRemark(int64_t uid, std::string remark);
  static void NcReqChangeRemarkTime(int64_t uid);
  static void NcReqDiplomaticMessages(int64_t leagueId);
  static void NcSendDiplomaticMessages(int64_t targetLeagueId, std::string message);
  static void NcDeleteDiplomaticMessages(int64_t ticks);
  static void NcReqLeagueObserveInfo(int64_t leagueId);
  static void NcReqApplyConditon();
  static void NcChangeApplyConditon(int32_t battlePower, bool needConfim);
  static void NcReqTodayLeagueExp();
  static void NcLeagueGift();
  static void NcLeagueGiftGet(int64_t id);
  static void NcLeagueGiftBoxOpen();
  static void NcUnlockLeagueMonster(int32_t monsterId);

  using LeagueIcon = velmora::LeagueFlag;
  using LeagueSimpleInfo = velmora::LeagueSimpleInfo;
  using LeagueMember = velmora::LeagueMemberRecord;
  using LeagueApplicate = velmora::LeagueApplicate;
  using LeagueHelpItem = velmora::LeagueHelpItem;

  // The alliances that can be joined.
  struct EALeagueList : GameEventArgs<EALeagueList> {
    std::vector<LeagueSimpleInfo> LeagueSimples;
  };

  // Requests. The model changes with the server's answer.
  static void OnNcLeagueInfo();
  static void NcCreateLeague(const LeagueSimpleInfo& info);
  static void NcReqApplicantLeague(bool onlyApply);
  static void NcChangeName(const std::string& name);
  static void NcChangeShortName(const std::string& shortName);
  static void NcChangeLangue(int langue);
  static void NcChangeNotice(const std::string& notice);
  static void NcChangeDesc(const std::string& desc);
  static void NcLeagueHelpList();

  // "[TAG]Name", or the text for having no alliance.
  Markup GetFullName() const;
  bool IsLeagueMonsterUnlock(int monsterId) const;
  const ForeignText& ShortName() const { return m_ShortName; }
  // Whether the member list of the player's alliance has come since the player joined it. Until it has, nobody is
  // known to be a member.
  bool KnowsMembers() const { return LeagueId > 0 && m_MembersOf == LeagueId; }
  // What the member list says of this captain; empty for anyone who is no member.
  Ptr<const LeagueMember> MemberOf(int64_t uid) const;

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
