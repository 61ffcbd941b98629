/*
 * Maps a hero card's rarity number to the name of its badge picture, which Ur2ImageAsset then
 * turns into an asset name.
 */
#include "panels/heroes/HeroURFrame.h"

#include "core/framework/AssetUtility.h"

namespace velmora {

std::string Ur2ImageName(int ur) {
  switch (static_cast<EHeroUR>(ur)) {
    case EHeroUR::Ssr: return "HeroView_01_Arcstatic";
    case EHeroUR::Sr: return "HeroView_08_Arcstatic";
    case EHeroUR::R: return "HeroView_07_Arcstatic";
    default: return "HeroView_06_Arcstatic";
  }
}

std::string Ur2ImageAsset(int ur) { return AssetUtility::GetANewUiAsset(Ur2ImageName(ur)); }

}  // namespace velmora
