#pragma once

#include <map>

#include "base/OrderedMap.h"
#include "models/ServerModel.h"

namespace velmora {

struct DRTalent;

// The admiral's talents. A group is one node of the tree and has a row of Talent for each of its levels.
class UserTalent : public ServerModel<UserTalent> {
 public:
  // The requests that the screens send; each builds its message and sends it.
  static void NcRsetTalent();
  static void NcUpgradeTalentToMax(int32_t talentGroupId);
  static void NcUpgradeTalent(int32_t talentGroupId);

  struct EAInit : HotfixGameEventArgs<EAInit> {};
  struct EATalentUpgrade : HotfixGameEventArgs<EATalentUpgrade> {};
  struct EAResetTalent : HotfixGameEventArgs<EAResetTalent> {};
  struct EASyncTalentPoint : HotfixGameEventArgs<EASyncTalentPoint> {};

  // The row that one more level would reach; at the top, the top row.
  Ptr<const DRTalent> GetNextDRtalent(int talentGroupId) const;

  using Handles = Messages<Msg::NsRespondUserInfo, Msg::NsTalentUpgrade, Msg::NsRsetTalent, Msg::NsTalentPointChange>;
  void On(const Msg::NsRespondUserInfo& snapshot);
  void On(const Msg::NsTalentUpgrade& message);
  void On(const Msg::NsRsetTalent& message);
  void On(const Msg::NsTalentPointChange& message);

  // The learnt row of each group.
  OrderedMap<int, int> m_TalentDic;
  int m_iTalentPoint = 0;

 protected:
  void OnClear() override { *this = {}; }

 private:
  void IndexTable();

  // By group, then by level.
  std::map<int, std::map<int, Ptr<const DRTalent>>> m_DRTalentDic;
};

}  // namespace velmora
