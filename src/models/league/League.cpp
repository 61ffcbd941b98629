/*
 * Keeps the player's alliance in step with the server and tells the screens by events, fired once
 * the new values are in place. The id and the short name have a second copy in
 * ClientCoreUserModel, so they are changed through SetLeagueId and SetShortName. NsLeagueBaseInfo
 * sets LeagueId; the info, member and applicant messages are dropped when they name another
 * alliance. Members and applicants are also entered in the Captains directory, which has to change
 * together with the two lists.
 */
#include "models/league/League.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "base/LookAlike.h"
#include "base/Strings.h"
#include "core/framework/CLientCoreModelManager.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/framework/ClientCoreUserModel.h"
#include "core/framework/TextUtility.h"
#include "core/world/events/WorldEvents.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRUnionclassright.h"
#include "data/rows/DRUnionmainlevel.h"
#include "data/rows/DRUnionmonster.h"
#include "engine/text/Markup.h"
#include "game/ErrorCodeManager.h"
#include "messages/League.h"
#include "messages/LeagueBoard.h"
#include "messages/LeagueMembers.h"
#include "messages/LeagueMonster.h"
#include "messages/LeagueServices.h"
#include "messages/LeagueSettings.h"
#include "models/ServerTime.h"
#include "models/league/UserLeagueMonsterFight.h"
#include "platform/Analytics.h"

namespace velmora {
namespace {

// Goes out with EALeagueMonsterChange when the whole list was refreshed and no single monster is
// the new one.
constexpr int kNoNewMonster = -1;
constexpr int kMaxForeignText = 2048;

// May return null. The callers have stored the new rank by then and leave out only the message
// that names it.
Ptr<const DRUnionclassright> ClassRow(int authority) {
  const auto row = TableMgr::FindDataRow<DRUnionclassright>(authority);
  if (!row) Log::Error("drAuthority == null msg.Authority = {0}", authority);
  return row;
}

// Tells the player how long it is until the text may be edited again.
void ShowEditWait(int64_t modifyTime, TableConst cooldown) {
  // A time of editing ahead of the clock waits no longer than the whole cooldown.
  const int64_t elapsed = std::max<int64_t>(WholeSecondsBetween(modifyTime, ClientCoreTimeHelper::ClientTicks()), 0);
  // With a cooldown of 3600 and an edit 600 seconds ago, 3000 seconds remain. An edit time 100
  // seconds ahead of the clock counts as 0 elapsed, which leaves the full 3600. A negative rest
  // shows nothing.
  const int64_t remaining = GetIntConst(cooldown) - elapsed;
  if (remaining < 0) return;
  ErrorCodeManager::ShowMessage(Localize("message1146") +
                                Utility::Text::FormatTime(remaining, "{0}D {1:D2}:{2:D2}:{3:D2}"));
}

// The most members that an alliance of any level holds: the sum of its ranks' rooms, at the widest level of
// Unionmainlevel. No alliance lists more, and none has more applicants than it could take.
size_t MostMembers() {
  size_t most = 0;
  for (const DRUnionmainlevel& level : TableMgr::Rows<DRUnionmainlevel>()) {
    size_t room = 0;
    // A negative entry counts as 0; cast to size_t as it is, it would become a huge number. Levels
    // with rooms of 1, 2, 10 and 1, 4, 20 add up to 13 and 25, and the result is 25.
    for (const int rank : level.ClassNum) room += static_cast<size_t>(std::max(rank, 0));
    most = std::max(most, room);
  }
  return most;
}

// The first records of a list from the server, as many as the alliance's table allows, with one warning for a
// longer one; a table without rows bounds nothing.
template <class Record, class Entries>
std::vector<Record> Bounded(const Entries& entries, std::string_view what) {
  const size_t most = MostMembers();
  // With room for 25, a list of 30 keeps its first 25 and is logged, and a list of 20 is kept
  // whole.
  const size_t kept = most > 0 ? std::min(entries.size(), most) : entries.size();
  if (kept < entries.size())
    Log::Warning("{0} lists {1} of an alliance that holds {2}; the rest are dropped.", what, entries.size(), most);
  // Each Record is built from its message entry by the vector's range constructor, so Record needs
  // a constructor that takes the entry.
  return std::vector<Record>(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(kept));
}

// The captains' directory holds the alliance's members and applicants under the names the server gives them, so that
// any screen tells one who looks like another by a look-up (docs/chat.md).
template <class Records>
void MeetAll(Captains::Role role, const Records& records) {
  Captains& captains = Captains::Instance();
  // Forgetting the whole role first removes those who are no longer in the new list; Meet alone
  // would only add.
  captains.ForgetAll(role);
  for (const auto& each : records) captains.Meet(role, each.Uid, each.Name);
}

}  // namespace

void League::OnClear() {
  Captains::Instance().ForgetAll(Captains::Member);
  Captains::Instance().ForgetAll(Captains::Applicant);
  *this = {};
  // The assignment above resets this object only. The setters also clear the copies in
  // ClientCoreUserModel, which would otherwise keep the old alliance.
  SetLeagueId(0);
  SetShortName({});
}

void League::SetLeagueId(int64_t id) {
  LeagueId = id;
  CLientCoreModelManager::Get<ClientCoreUserModel>()->LeagueId = id;
}

void League::SetShortName(ForeignText shortName) {
  m_ShortName = std::move(shortName);
  // Read from the member, because the parameter has been moved from.
  CLientCoreModelManager::Get<ClientCoreUserModel>()->ShortName = m_ShortName.Raw();
}

Markup League::GetFullName() const {
  // Short name AB and name Harbor give [AB]Harbor. An id of 0 means no alliance and gives the
  // localized text instead.
  return LeagueId != 0 ? Format("[{0}]{1}"_markup, m_ShortName, Name) : Localize("LeagueCreateTab_31");
}

bool League::IsLeagueMonsterUnlock(int monsterId) const {
  if (Contains(UnlockLeagueMonsters, monsterId)) return true;
  const auto row = TableMgr::FindDataRow<DRUnionmonster>(monsterId);
  // A monster that costs nothing is unlocked without being in the list; one without a table row
  // stays locked.
  return row && row->UnionConsume == 0;
}

// Takes the applicant out of the list and the directory together. It fires no event itself.
void League::RemoveApplicant(int64_t uid) {
  std::erase_if(Applicats, [uid](const LeagueApplicate& applicant) { return applicant.Uid == uid; });
  Captains::Instance().Forget(Captains::Applicant, uid);
}

// The result points into Members, so it must not be kept beyond the next change of that list.
Ptr<League::LeagueMember> League::FindMember(int64_t uid) {
  return FindIf(Members, [uid](const LeagueMember& member) { return member.Uid == uid; });
}

Ptr<const League::LeagueMember> League::MemberOf(int64_t uid) const {
  // Null therefore has two meanings: the uid is not a member, or the member list is not known yet.
  // Callers that must tell them apart ask KnowsMembers.
  if (!KnowsMembers()) return nullptr;
  return FindIf(Members, [uid](const LeagueMember& member) { return member.Uid == uid; });
}

void League::On(const Msg::NsLeagueBaseInfo& message) {
  SetLeagueId(message.Id);
  SetShortName(ForeignText(message.ShortName));
  JoinLevel = message.JoinLevel;
  Name = ForeignText(message.Name);
  Level = message.Level;
  Language = message.Language;
  Authority = message.Authority;
  PublicMoney = message.PublicMoney;
  // Counted only when the message reports a join, so that other base infos are not taken for one.
  if (message.IsJoin) Analytics::SendEvent("custom_action_ally");
  WorldEvents::EALeagueChange::Fire({.IsLeave = false});
  UserLeagueMonsterFight::RefreshRedPoint();
}

void League::On(const Msg::NsLeagueInfo& message) {
  if (message.LeagueId != LeagueId) return;
  SetShortName(ForeignText(message.ShortName));
  // What the alliance's officers wrote is cut to a bound far beyond what its forms let them write.
  Name = ForeignText(message.Name);
  Language = message.Language;
  Desc = ForeignText(message.Desc, kMaxForeignText, /*keepLineFeeds=*/true);
  DescModifyTime = message.DescModifyTime;
  Notice = ForeignText(message.Notice, kMaxForeignText, /*keepLineFeeds=*/true);
  NoticeModifyTime = message.NoticeModifyTime;
  ChiefName = ForeignText(message.ChiefName);
  BattlePower = message.BattlePower;
  // The server's figure; NsLeagueMembers later replaces it, like BattlePower, with a value worked
  // out from the list itself.
  MemberCount = message.MemberCount;
  BattlePowerLimit = message.BattlePowerLimit;
  Exp = message.Exp;
  Level = message.Level;
  PublicMoney = message.Money;
  Icon.Setup(message.Icon.OrDefault());
  UnlockLeagueMonsters = message.LeagueMonsterInfo.OrDefault().UnlockList;
  WorldEvents::EALeagueRefreshInfo::Fire();
  WorldEvents::EALeagueMonsterChange::Fire(kNoNewMonster);
}

void League::On(const Msg::NsApplyingLeague& message) {
  std::vector<LeagueSimpleInfo> leagues;
  for (const Msg::PbLeagueSimpleInfo& entry : message.Leagues) {
    // The reference is good for this pass only, since the next emplace_back may move the elements.
    LeagueSimpleInfo& league = leagues.emplace_back(entry);
    // The index is the place among the player's applications: with applied ids 40 and 70, alliance
    // 70 gets 1. A negative index means not applied.
    league.SetIndex(IndexOf(message.AppliedIds, league.Id));
    league.SetApplied(league.Index >= 0);
  }
  EALeagueList::Fire(std::move(leagues));
}

void League::On(const Msg::NsLeagueChangeName& message) {
  Name = ForeignText(message.Name);
  SetShortName(ForeignText(message.ShortName));
  WorldEvents::EALeagueNameChange::Fire();
}

void League::On(const Msg::NsSyncLanguage& message) {
  Language = message.Language;
  WorldEvents::EALeagueLangueChange::Fire();
}

void League::On(const Msg::NsChangeNotice& message) {
  Notice = ForeignText(message.Notice, kMaxForeignText, /*keepLineFeeds=*/true);
  NoticeModifyTime = message.NoticeModifyTime;
  WorldEvents::EALeagueNoticeChange::Fire();
  ErrorCodeManager::ShowLocalizedMessage("UnionHelpTips8");
}

void League::On(const Msg::NsChangeNoticeTimeLimt& message) {
  // Only the time is taken over; Notice keeps its text. The time comes from the server, and the
  // wait shown below is reckoned from it.
  NoticeModifyTime = message.ModifyTime;
  WorldEvents::EALeagueNoticeChange::Fire();
  ShowEditWait(message.ModifyTime, TableConst::UnionNoticeCd);
}

void League::On(const Msg::NsChangeDesc& message) {
  Desc = ForeignText(message.Desc, kMaxForeignText, /*keepLineFeeds=*/true);
  DescModifyTime = message.DescModifyTime;
  WorldEvents::EALeagueDescChange::Fire();
  ErrorCodeManager::ShowLocalizedMessage("UnionHelpTips8");
}

void League::On(const Msg::NsChangeDescTimeLimt& message) {
  DescModifyTime = message.ModifyTime;
  WorldEvents::EALeagueDescChange::Fire();
  ShowEditWait(message.ModifyTime, TableConst::UnionDeclarationCd);
}

void League::On(const Msg::NsLeagueLeave&) {
  // These three outlast the membership. They are taken out before OnClear, which resets the whole
  // object, and put back after it. HelpList is moved and the other two are copied.
  auto kept = std::tuple(PublicMoney, Bounty, std::move(HelpList));
  OnClear();
  std::tie(PublicMoney, Bounty, HelpList) = std::move(kept);
  // Fired last, so that listeners already find LeagueId at 0 and the kept values restored.
  WorldEvents::EALeagueChange::Fire({.IsLeave = true});
}

void League::On(const Msg::NsAuthorityChange& message) {
  Authority = message.Authority;
  WorldEvents::EAAuthorityChange::Fire();
  if (const auto row = ClassRow(Authority)) ErrorCodeManager::ShowLocalizedMessage("U_tipsText12", row->Name);
}

void League::On(const Msg::NsLeagueLevelUp& message) {
  Level = message.Level;
  WorldEvents::EALeagueLevelUp::Fire();
}

void League::On(const Msg::NsLeagueHelpList& message) {
  HelpList = std::vector<LeagueHelpItem>(message.HelpList.begin(), message.HelpList.end());
  WorldEvents::EALeagueHelpList::Fire();
}

void League::On(const Msg::NsChangeBounty& message) {
  Bounty = message.Bounty;
  WorldEvents::EALeagueBountyChange::Fire();
}

void League::On(const Msg::NsChangeLeagueIcon& message) {
  Icon.Setup(message.LeagueIcon.OrDefault());
  WorldEvents::EALeagueIconChange::Fire();
}

void League::On(const Msg::NsCreateLeague&) {
  WorldEvents::EALeagueCreate::Fire();
  ErrorCodeManager::ShowLocalizedMessage("AllianceText6");
}

// Converts the list without storing it, so it also works for an alliance that is not the player's.
std::vector<League::LeagueMember> League::MembersOf(const Msg::NsLeagueMembers& message) {
  return Bounded<LeagueMember>(message.Members, "NsLeagueMembers");
}

// The same message lists the members of an alliance that the player only looks at.
void League::On(const Msg::NsLeagueMembers& message) {
  if (message.Id != LeagueId) return;
  // Remembers whose members the list holds.
  m_MembersOf = message.Id;
  Members = MembersOf(message);
  // Summed afresh from the members, so the figure from NsLeagueInfo is not counted twice: powers
  // of 100 and 250 give 350.
  BattlePower = 0;
  for (const LeagueMember& member : Members) {
    BattlePower += member.BattlePower;
    if (member.Authority == ELeagueClass::LC_President) ChiefName = member.Name;
  }
  // Counts the records that were kept, which for an overlong list is fewer than the message
  // carried.
  MemberCount = CountOf(Members);
  MeetAll(Captains::Member, Members);
  WorldEvents::EALeagueMemberRefresh::Fire();
}

void League::On(const Msg::NsRespondAbandonMember& message) {
  // An unknown uid removes nothing, and the event below still fires.
  std::erase_if(Members, [&](const LeagueMember& member) { return member.Uid == message.Uid; });
  Captains::Instance().Forget(Captains::Member, message.Uid);
  MemberCount = CountOf(Members);
  WorldEvents::EALeagueRemoveMember::Fire(message.Uid);
}

void League::On(const Msg::NsRespondAuthorityChange& message) {
  const auto member = FindMember(message.Uid);
  // Without the member in the list there is no rank to change, so neither the event nor the
  // message follows.
  if (!member) return;
  member->Authority = ELeagueClass{message.Authority};
  WorldEvents::EALeagueMemberChangeAuthority::Fire({.Uid = member->Uid, .Authority = member->Authority});
  if (const auto row = ClassRow(message.Authority)) {
    ErrorCodeManager::ShowLocalizedMessage("U_tipsText11", ForeignText(message.Name), row->Name);
  }
}

void League::On(const Msg::NsRespondAbdicate& message) {
  for (LeagueMember& member : Members) {
    // Demoting comes before promoting within each pass. If 5 leads and 9 takes over, 5 becomes
    // LC_Member and 9 LC_President. In the reverse order, 9 would be promoted and demoted again at
    // once. It also leaves the chief in office when the message names the same one.
    if (member.Authority == ELeagueClass::LC_President) member.Authority = ELeagueClass::LC_Member;
    if (member.Uid == message.NewChiefUid) {
      member.Authority = ELeagueClass::LC_President;
      ChiefName = member.Name;
    }
  }
  WorldEvents::EALeagueAbdicate::Fire(message.NewChiefUid);
}

void League::On(const Msg::NsLeagueApplicants& message) {
  if (message.Id != LeagueId) return;
  // Replaces the whole list; the directory is then filled from the bounded result, so both hold
  // the same applicants.
  Applicats = Bounded<LeagueApplicate>(message.Applicants, "NsLeagueApplicants");
  MeetAll(Captains::Applicant, Applicats);
  WorldEvents::EALeagueRefreshApplicant::Fire();
}

void League::On(const Msg::NsChangeRemark& message) {
  const auto member = FindMember(message.Uid);
  if (!member) return;
  member->Remark = ForeignText(message.Remark);
  WorldEvents::EALeagueMemberRefresh::Fire();
}

void League::On(const Msg::NsUnlockLeagueMonster& message) {
  // The message carries the full list, so it replaces the old one instead of adding NewUnlockId to
  // it. The id goes out with the event, to tell this unlock from a plain refresh.
  UnlockLeagueMonsters = message.AllUnlockList;
  PublicMoney = message.LeagueMoney;
  UserLeagueMonsterFight::RefreshRedPoint();
  WorldEvents::EALeagueMonsterChange::Fire(message.NewUnlockId);
}

}  // namespace velmora
