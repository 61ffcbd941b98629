#pragma once

#include <array>
#include <span>

#include "base/Scope.h"
#include "models/player/UserGuide.h"

namespace velmora {

// Sets the college up for the tutorial's research steps, so that the technology they point at can be researched
// whatever the player's research looks like: while such a group runs, the tree shows a page of our choosing with the
// technologies before it finished. When a group that ends a research is finished, the HUD's research cell shows the
// research done and free to claim. A study that finishes while the tutorial runs is marked seen.
class CollegeTechGuideHelper : public Trackable {
 public:
  struct StagedResearch {
    int GuideGroup = 0;
    // The page of the tree that the group's steps point into.
    int ResearchGroup = 0;
    // Shown finished, with their rewards taken; 0 ends the list.
    std::array<int, 4> Finished{};
    // The group ends on a research of its own.
    bool FreeWhenDone = false;
  };

  CollegeTechGuideHelper();
  // For the tests.
  explicit CollegeTechGuideHelper(std::span<const StagedResearch> staged);

  // Called as a group of the tutorial starts.
  void OnGroupStart(int groupId) const;

  static std::span<const StagedResearch> SampleWorld();

 private:
  const StagedResearch* Find(int groupId) const;
  void OnGroupFinish(const UserGuide::EAGuideGroupFinish& finished) const;
  void OnCollegeSync() const;

  std::span<const StagedResearch> m_Staged;
  Scope m_WhileListening;
};

}  // namespace velmora
