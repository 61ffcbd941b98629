// Finished research and what it unlocks. The research group is also the city's level.
#include "sandbox/features/Research.h"

#include "sandbox/Feature.h"

namespace velmora::sandbox {
namespace {

constexpr int kResearchIdsPerGroup = 100;

bool IsFinished(const Player& player, int researchId) {
  const PbCollegeData& college = *player.Info.CollegeData;
  return researchId / kResearchIdsPerGroup < college.CurResearchGroup ||
         FindIf(college.FinishTechList, [&](const auto& finished) { return finished.TechnologyId == researchId; });
}

// The highest level reached of each attribute. An attribute's rows rise with their ids.
std::map<int, const DRResearchattributes*> ReachedLevels(const Player& player) {
  std::map<int, const DRResearchattributes*> levels;
  for (const DRResearchattributes& level : Rows<DRResearchattributes>()) {
    if (IsFinished(player, level.UnlockResearchID)) levels[level.AttributesID] = &level;
  }
  return levels;
}

void CreateCollege(Player& player, const Created&) {
  PbCollegeData& college = player.Info.CollegeData.Mutable();
  college.CurResearchGroup = player.IsVeteran ? HighestId<DRResearchgroup>() : 1;
  for (const DRResearchtree& research : Rows<DRResearchtree>()) {
    if (player.IsVeteran && !IsFinished(player, research.Id)) {
      college.FinishTechList.push_back(PbCollegeTechState({.TechnologyId = research.Id, .HasReceiveReward = true}));
    }
    if (!IsFinished(player, research.Id)) continue;
    for (const auto& bonus : research.attributes) {
      if (bonus.AttributesType >= 0)
        AddAttr(player, static_cast<EPlayerAttr>(bonus.AttributesType), bonus.AttributesValue);
    }
  }
  player.Info.ManorUpLimit = TechValue(player, TechnologyAttributeType::EtTerritoriesNum);
}

NsCollegeTechAttributes Attributes(Player& player, const NcCollegeTechAttributes&) {
  NsCollegeTechAttributes answer;
  for (const auto& [attribute, level] : ReachedLevels(player)) {
    answer.Attributes.push_back(
        CollegeTechAttribute({.TechnologyAttributeId = attribute, .TechnologyAttributeValue = level->Id}));
  }
  return answer;
}

}  // namespace

int TechValue(const Player& player, TechnologyAttributeType attribute) {
  const DRResearchattributes* level = ValueOr(ReachedLevels(player), EnumValue(attribute));
  return level ? level->AttributesValue : 0;
}

void RegisterResearch(Realm& realm) {
  realm.Listen(CreateCollege);
  realm.On(Attributes);
}

}  // namespace velmora::sandbox
