// The research that a journey puts the player at.
#include "data/rows/DRResearchgroup.h"
#include "data/rows/DRResearchtree.h"
#include "sandbox/Feature.h"
#include "sandbox/features/Research.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

// college 5 [501 502 ...]: the player's research group, and the researches of it that are done.
void SetCollege(Player& player, const Realm::Words& words) {
  PbCollegeData& college = player.Info.CollegeData.Mutable();
  college.CurResearchGroup = Row<DRResearchgroup>(Parse<int>(words.at(0))).Id;
  college.FinishTechList.clear();
  for (size_t i = 1; i < words.size(); ++i) {
    const DRResearchtree& research = Row<DRResearchtree>(Parse<int>(words[i]));
    college.FinishTechList.push_back(PbCollegeTechState({.TechnologyId = research.Id, .HasReceiveReward = true}));
  }
  PushState(player);
}

}  // namespace VELMORA_UNITY_ID

void RegisterResearchCommands(Realm& realm) { realm.Command("college", SetCollege); }

}  // namespace velmora::sandbox
