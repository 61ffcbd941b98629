#include "tutorial/CollegeTechGuideHelper.h"

#include <algorithm>

#include "base/Log.h"
#include "models/ModelManager.h"
#include "models/research/CollegeTech.h"
#include "panels/HudEvents.h"

namespace velmora {
namespace {

// The sample world's first research: the first page, where the first technology needs nothing before it.
constexpr CollegeTechGuideHelper::StagedResearch kSampleWorld[] = {
    {.GuideGroup = 9, .ResearchGroup = 1, .Finished = {}, .FreeWhenDone = true},
};

}  // namespace

CollegeTechGuideHelper::CollegeTechGuideHelper() : CollegeTechGuideHelper(SampleWorld()) {}

CollegeTechGuideHelper::CollegeTechGuideHelper(std::span<const StagedResearch> staged) : m_Staged(staged) {
  m_WhileListening.Subscribe<UserGuide::EAGuideGroupFinish>(this, &CollegeTechGuideHelper::OnGroupFinish);
  m_WhileListening.Subscribe<CollegeTech::EASyncTechnologyState>(this, &CollegeTechGuideHelper::OnCollegeSync);
}

std::span<const CollegeTechGuideHelper::StagedResearch> CollegeTechGuideHelper::SampleWorld() { return kSampleWorld; }

const CollegeTechGuideHelper::StagedResearch* CollegeTechGuideHelper::Find(int groupId) const {
  const auto found = std::ranges::find(m_Staged, groupId, &StagedResearch::GuideGroup);
  return found == m_Staged.end() ? nullptr : &*found;
}

void CollegeTechGuideHelper::OnGroupStart(int groupId) const {
  const StagedResearch* staged = Find(groupId);
  if (!staged || !ModelManager::Get<UserGuide>().IsGuideModel()) return;
  ModelManager::Get<CollegeTech>().StageGuidePage(staged->ResearchGroup, staged->Finished);
  Log::Info("The tutorial's group {0} opens the research of page {1}.", groupId, staged->ResearchGroup);
}

void CollegeTechGuideHelper::OnGroupFinish(const UserGuide::EAGuideGroupFinish& finished) const {
  const StagedResearch* staged = Find(finished.m_FinishGroup);
  if (staged && staged->FreeWhenDone) EAUnrealTechnologyState::Fire(0, true);
}

// The tree shows the building that a finished study opens the next time it opens, and closes itself to do so. A study
// finished while the tutorial leads the player elsewhere would be shown so long after, when he opens the tree for
// something else, so it counts as seen at once.
void CollegeTechGuideHelper::OnCollegeSync() const {
  if (!ModelManager::Get<UserGuide>().IsGuideModel()) return;
  if (ModelManager::Get<CollegeTech>().NewFinishTechList.empty()) return;
  CollegeTech::RequestReadAllFinishTechnology();
}

}  // namespace velmora
