/*
 * Follows a hero's row to its avatar card and loads that card's head into the image.
 */
#include "core/world/view/HeroPortrait.h"

#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRMainhero.h"

namespace velmora {

void ShowHeroPortrait(const Handle<Image>& image, int heroId) {
  // Ids below 1 skip the table, and a missing row ends the chain with null.
  const auto hero = heroId >= 1 ? TableMgr::GetDataRow<DRMainhero>(heroId) : nullptr;
  const auto card = hero ? TableMgr::GetDataRow<DRAvatarcards>(hero->Avatarid) : nullptr;
  if (card) Utility::SetSprite(image, AssetUtility::GetHeroCardSD(card->HeroHead));
}

}  // namespace velmora
