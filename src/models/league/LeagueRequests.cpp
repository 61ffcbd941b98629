/*
 * Turns each call into one message and hands it to SendRequest. The methods are static, keep no
 * state and return nothing, so a caller learns the outcome only from what the server sends later.
 * Arguments go out as they are given: no range, rank or membership is tested here, and a screen
 * that wants such a test makes it before the call. Text and lists taken by value are moved into
 * the message, while those taken by const reference are copied.
 */
#include "models/league/LeagueRequests.h"

#include "messages/League.h"
#include "messages/LeagueBoard.h"
#include "messages/LeagueMembers.h"
#include "messages/LeagueMonster.h"
#include "messages/LeagueServices.h"
#include "messages/LeagueSettings.h"
#include "models/RequestLayer.h"

namespace velmora {

void LeagueRequests::NcLeagueShopBuy(int32_t goodsId, int32_t num) {
  SendRequest(Msg::NcLeagueShopBuy({.GoodsId = goodsId, .Num = num}));
}

// Takes an id because the list may be that of another alliance than the player's.
// League::KnowsMembers turns true only once the list held is that of the player's own alliance.
void LeagueRequests::NcReqMemberList(int64_t leagueId) { SendRequest(Msg::NcReqMemberList({.LeagueId = leagueId})); }

void LeagueRequests::NcCancleLeagueRecall() { SendRequest(Msg::NcCancleLeagueRecall()); }

void LeagueRequests::NcReqApplicant() { SendRequest(Msg::NcReqApplicant()); }

void LeagueRequests::NcAcceptApplicant(int64_t uid) { SendRequest(Msg::NcAcceptApplicant({.Uid = uid})); }

void LeagueRequests::NcRejectApplicant(int64_t uid) { SendRequest(Msg::NcRejectApplicant({.Uid = uid})); }

// The full name and the short name are checked by two different messages, though both carry their
// text in a field called Name. Sending one in place of the other would still compile.
void LeagueRequests::NcCheckNameVaild(std::string name) {
  SendRequest(Msg::NcCheckNameVaild({.Name = std::move(name)}));
}

void LeagueRequests::NcCheckShortNameVaild(std::string name) {
  SendRequest(Msg::NcCheckShortNameVaild({.Name = std::move(name)}));
}

// Carries the member's uid but no rank, as does the downgrade below, so the caller cannot choose
// the resulting rank here.
void LeagueRequests::NcUpgradeMemberAuthority(int64_t uid) { SendRequest(Msg::NcUpgradeMemberAuthority({.Uid = uid})); }

void LeagueRequests::NcDowngradeMemberAuthority(int64_t uid) {
  SendRequest(Msg::NcDowngradeMemberAuthority({.Uid = uid}));
}

// The whole list travels in one message, so helping several members takes one request. The vector
// is moved along; a caller that still needs its own passes a copy.
void LeagueRequests::NcLeagueHelpMember(std::vector<Msg::PbLeagueHelp> helpList) {
  SendRequest(Msg::NcLeagueHelpMember({.HelpList = std::move(helpList)}));
}

void LeagueRequests::NcReqChangLeagueIcon(Msg::Nested<Msg::PbLeagueIcon> leagueIcon) {
  SendRequest(Msg::NcReqChangLeagueIcon({.LeagueIcon = std::move(leagueIcon)}));
}

void LeagueRequests::NcApplyLeague(int64_t leagueId) { SendRequest(Msg::NcApplyLeague({.LeagueId = leagueId})); }

// Takes the same alliance id as NcApplyLeague, not an id of the application itself.
void LeagueRequests::NcRevocationApply(int64_t leagueId) {
  SendRequest(Msg::NcRevocationApply({.LeagueId = leagueId}));
}

// No id is sent: the request concerns the sender's own membership. NcAbandonMember is the one that
// names another member by uid.
void LeagueRequests::NcLeaveLeague() { SendRequest(Msg::NcLeaveLeague()); }

void LeagueRequests::NcReqLeagueRecallTicks() { SendRequest(Msg::NcReqLeagueRecallTicks()); }

void LeagueRequests::NcAbdicate(int64_t uid) { SendRequest(Msg::NcAbdicate({.Uid = uid})); }

void LeagueRequests::NcReqLeagueRecall() { SendRequest(Msg::NcReqLeagueRecall()); }

void LeagueRequests::NcAbandonMember(int64_t uid) { SendRequest(Msg::NcAbandonMember({.Uid = uid})); }

void LeagueRequests::NcChangeRemark(int64_t uid, std::string remark) {
  SendRequest(Msg::NcChangeRemark({.Uid = uid, .Remark = std::move(remark)}));
}

void LeagueRequests::NcReqChangeRemarkTime(int64_t uid) { SendRequest(Msg::NcReqChangeRemarkTime({.Uid = uid})); }

void LeagueRequests::NcReqDiplomaticMessages(int64_t leagueId) {
  SendRequest(Msg::NcReqDiplomaticMessages({.LeagueId = leagueId}));
}

void LeagueRequests::NcSendDiplomaticMessages(int64_t targetLeagueId, std::string message) {
  SendRequest(Msg::NcSendDiplomaticMessages({.TargetLeagueId = targetLeagueId, .Message = std::move(message)}));
}

// The message to delete is named by its ticks alone, with no alliance id, so the value must be
// passed on exactly, without rounding or conversion to seconds.
void LeagueRequests::NcDeleteDiplomaticMessages(int64_t ticks) {
  SendRequest(Msg::NcDeleteDiplomaticMessages({.Ticks = ticks}));
}

void LeagueRequests::NcReqLeagueObserveInfo(int64_t leagueId) {
  SendRequest(Msg::NcReqLeagueObserveInfo({.LeagueId = leagueId}));
}

void LeagueRequests::NcReqApplyConditon() { SendRequest(Msg::NcReqApplyConditon()); }

// Both conditions travel together. A screen that changes only one must pass the current value of
// the other as well, or it overwrites that one.
void LeagueRequests::NcChangeApplyConditon(int32_t battlePower, bool needConfim) {
  SendRequest(Msg::NcChangeApplyConditon({.BattlePower = battlePower, .NeedConfim = needConfim}));
}

void LeagueRequests::NcReqTodayLeagueExp() { SendRequest(Msg::NcReqTodayLeagueExp()); }

void LeagueRequests::NcLeagueGift() { SendRequest(Msg::NcLeagueGift()); }

void LeagueRequests::NcLeagueGiftGet(int64_t id) { SendRequest(Msg::NcLeagueGiftGet({.Id = id})); }

void LeagueRequests::NcLeagueGiftBoxOpen() { SendRequest(Msg::NcLeagueGiftBoxOpen()); }

void LeagueRequests::NcUnlockLeagueMonster(int32_t monsterId) {
  SendRequest(Msg::NcUnlockLeagueMonster({.MonsterId = monsterId}));
}

// Despite its prefix this is a request like the others, not a handler: it sends NcReqLeagueInfo.
void LeagueRequests::OnNcLeagueInfo() { SendRequest(Msg::NcReqLeagueInfo()); }

// Only the names, the language and the flag are sent; whatever else the record holds is ignored.
// Raw supplies the names as plain text for the message, and GenPb builds a fresh flag message, so
// the record is left unchanged and can be sent again.
void LeagueRequests::NcCreateLeague(const LeagueSimpleInfo& info) {
  SendRequest(Msg::NcCreateLeague({.Name = info.Name.Raw(),
                                   .ShortName = info.ShortName.Raw(),
                                   .Language = info.Langue,
                                   .Icon = info.Icon.GenPb()}));
}

void LeagueRequests::NcReqApplicantLeague(bool onlyApply) {
  SendRequest(Msg::NcReqApplicantLeague({.OnlyApply = onlyApply}));
}

void LeagueRequests::NcChangeName(const std::string& name) { SendRequest(Msg::NcLeagueChangeName({.Name = name})); }

void LeagueRequests::NcChangeShortName(const std::string& shortName) {
  SendRequest(Msg::NcLeagueChangeShortName({.ShortName = shortName}));
}

void LeagueRequests::NcChangeLangue(int langue) { SendRequest(Msg::NcChangeLanguage({.Language = langue})); }

void LeagueRequests::NcChangeNotice(const std::string& notice) { SendRequest(Msg::NcChangeNotice({.Notice = notice})); }

void LeagueRequests::NcChangeDesc(const std::string& desc) { SendRequest(Msg::NcChangeDesc({.Desc = desc})); }

void LeagueRequests::NcLeagueHelpList() { SendRequest(Msg::NcLeagueHelpList()); }

}  // namespace velmora
