#pragma once

#include <span>
#include <string>
#include <vector>

#include "base/OrderedMap.h"
#include "models/ServerModel.h"

namespace velmora {

// The player's research. A technology's id is its group * 100 + n, and everything in a group below the current one
// counts as finished.
class CollegeTech : public ServerModel<CollegeTech> {
 public:
  struct TechnologyUpgradeQueue {
    int GetRemainedTime() const;
    void Reset() { *this = {.index = index}; }

    int index = 0;
    int TechId = 0;
    int64_t EndTimeStamp = 0;
    // In seconds.
    int TotalTime = 0;
  };

  struct EASyncTechnologyState : HotfixGameEventArgs<EASyncTechnologyState> {
    // Those whose reward has been taken since the last update.
    std::vector<int> GetAwardedTechs;
  };
  struct EANsTechnologyInQueue : HotfixGameEventArgs<EANsTechnologyInQueue> {};

  static int GetGroupIdByTechId(int techId) { return techId / 100; }
  static std::string GetResearchNameById(int techId);

  void SetData(const Msg::PbCollegeData& data);
  void RefreshQueue(const std::vector<Msg::TechnologyInQueue>& techQueue);

  bool IsTechFinished(int techId) const;
  bool IsTechReceiveReward(int techId) const;
  int GetTechLevel(int techId) const { return IsTechFinished(techId) ? 1 : 0; }

  const std::vector<TechnologyUpgradeQueue>& UpgradeQueue() const { return m_UpgradeQueue; }
  // Makes an idle queue where there is none yet. Valid until the server sends the next list.
  Ptr<TechnologyUpgradeQueue> GetQueue(int queueIndex);
  // The queue that is at work on it, or -1.
  int FindQueueIdByTech(int techId) const;
  bool HasIdelQueue() const;
  bool HasUpgradingQueue() const;

  static void TechnologyUpgrade(int techId, bool immediately);
  static void TechnologyUpgradeCancel(int techId);
  // Finishes the research with gold, in the queue at work on it; nothing when none is.
  void ImmediatelyUpgradeTechnology(int techId) const;
  static void ImmediatelyUpgradeTechnology(int techId, int queue);
  static void RequestTechnologyReward(int techId);
  static void RequestReadAllFinishTechnology();
  static void QuickUnlockTech(int techId);

  using Handles = Messages<Msg::NsSyncTechnologyState, Msg::NsTechnologyInQueue>;
  void On(const Msg::NsSyncTechnologyState& message);
  void On(const Msg::NsTechnologyInQueue& message);

  // The tutorial's research steps show a page of the tree as if the player stood on it, with these technologies
  // finished and their rewards taken (a 0 stands for none), whatever the player's own research is. The server's next
  // sync puts the player's own back. It fires nothing: the tree reads the page as it opens.
  void StageGuidePage(int group, std::span<const int> finished);

  // Written by the server's messages and StageGuidePage alone.
  int CurResearchGroup = 0;
  // The finished technologies of the current group, each with whether its reward has been taken.
  OrderedMap<int, bool> FinishTechState;
  // Finished, and not yet looked at.
  std::vector<int> NewFinishTechList;

 protected:
  void OnClear() override { *this = {}; }

 private:
  static constexpr int kMaxQueueCount = 1;

  void ShowUnlockTips(const std::vector<int>& unlockTechs, int newGroup) const;

  std::vector<TechnologyUpgradeQueue> m_UpgradeQueue;
};

}  // namespace velmora
