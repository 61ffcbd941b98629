#pragma once

#include <deque>
#include <vector>

#include "data/LootResult.h"
#include "models/ServerModel.h"

namespace velmora {

// How far the player has come through the tutorial, whose groups are the rows of Guidegroup.
class UserGuide : public ServerModel<UserGuide> {
 public:
  // The requests that the screens send; each builds its message and sends it.
  static void NcGuideFight(int32_t guideGroupId);
  static void NcGuideManors(Msg::Nested<Msg::PbVector2> gridPos);
  static void NcGuideFinishRequest(int32_t guideId);

  struct EAGuideGroupFinish : HotfixGameEventArgs<EAGuideGroupFinish> {
    int m_FinishGroup = 0;
  };
  // The server's scripted battle.
  struct EAGuideFight : HotfixGameEventArgs<EAGuideFight> {
    int m_GuideGroupId = 0;
    Ref<const Msg::PbBattle> m_PbBattle;
    std::vector<LootResult> m_LootResultList;
    int m_DeathNum = 0;
    int m_InjuredNum = 0;
    int m_AddExp = 0;
  };

  // Also true until the server's first report after a login.
  bool IsAllGuideFinished() const { return m_UnFinishGuideGroupList.empty(); }
  int NextGuideGroup() const { return IsAllGuideFinished() ? 0 : m_UnFinishGuideGroupList.front(); }
  // The tutorial is unfinished, and this build does not forbid it.
  bool IsGuideModel() const;
  void FinishGuide(int groupId) { SetCurFinishGuide(groupId); }

  using Handles = Messages<Msg::NsSyncGuide, Msg::NsGuideFinishList, Msg::NsGuideFight>;
  void On(const Msg::NsSyncGuide& message);
  void On(const Msg::NsGuideFinishList& message);
  void On(const Msg::NsGuideFight& message);

  int CurFinishGuide = 0;
  // The tutorial manager keeps this.
  int CurRunningGuideGroup = 0;

 protected:
  // The running group is the tutorial manager's to reset.
  void OnClear() override {
    const int running = CurRunningGuideGroup;
    *this = {};
    CurRunningGuideGroup = running;
  }

 private:
  void SetCurFinishGuide(int groupId);

  std::deque<int> m_UnFinishGuideGroupList;
};

}  // namespace velmora
