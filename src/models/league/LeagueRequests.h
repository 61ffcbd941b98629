#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "messages/Forward.h"
#include "messages/Nested.h"
#include "models/league/LeagueRecords.h"

namespace velmora {

// The requests about the player's alliance, and about those he looks at or would join. Each builds its message and
// sends it; the answers change League, which reaches these as its own (League::NcAbdicate), so that a screen asks the
// model.
class LeagueRequests {
 public:
  // Answered by NsLeagueInfo, for the alliance that the player is in.
  static void OnNcLeagueInfo();
  static void NcCreateLeague(const LeagueSimpleInfo& info);
  static void NcReqApplicantLeague(bool onlyApply);
  static void NcChangeName(const std::string& name);
  static void NcChangeShortName(const std::string& shortName);
  static void NcChangeLangue(int langue);
  static void NcChangeNotice(const std::string& notice);
  static void NcChangeDesc(const std::string& desc);
  static void NcLeagueHelpList();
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
};

}  // namespace velmora
