/*
 * Builds the names that take more than a bare template: card art gets a prefix and goes through
 * GetANewUiAsset, and a player's data file is named after its owner.
 */
#include "core/framework/AssetUtility.h"

#include "core/framework/PathUtility.h"

namespace velmora::AssetUtility {

std::string GetHeroCardBgAsset(std::string_view name) { return GetANewUiAsset(Format("CardBg{0}", name)); }
std::string GetHeroCardDecorative(std::string_view name) { return GetANewUiAsset(Format("CardDecorative{0}", name)); }
std::string GetHeroCardEdge(std::string_view name) { return GetANewUiAsset(Format("CardEdge{0}", name)); }
// Grade 2 becomes the suffix _Common_SR and so the picture CardEdge_Common_SR.
std::string GetHeroCardEdge(int grade) { return GetHeroCardEdge(Ur2ImageExt(grade)); }

std::string Ur2ImageExt(int grade) {
  switch (grade) {
    case 1: return "_Common_SSR";
    case 2: return "_Common_SR";
    case 3: return "_Common_R";
    default: return "_Common_N";
  }
}

std::string GetTemporarilyPartDataPath(std::string_view folder, std::string_view name, int64_t userId) {
  // The user id keeps the files of several accounts apart: quest and 42 give quest_42.json.
  return Utility::Path::GetCombinePath({folder, Format("{0}_{1}.json", name, userId)});
}

}  // namespace velmora::AssetUtility
