/*
 * Draws a hero's picture and its card edge by following two table rows: the Mainhero row names the
 * avatar card, and that card supplies both sprites. Init has to bind the view before SetHero can
 * fill it.
 */
#include "panels/heroes/HeroMaskIcon.h"

#include "core/framework/AssetUtility.h"
#include "core/services/objects/SpriteUtility.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRMainhero.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"

namespace velmora {

void HeroMaskIcon::Init() { m_View.Bind(RC()); }

void HeroMaskIcon::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  HeroId = *SetupWith<int>(userData);
  SetHero(HeroId);
}

void HeroMaskIcon::SetHero(int heroId) {
  const auto hero = TableMgr::GetDataRow<DRMainhero>(heroId);
  const auto card = hero ? TableMgr::GetDataRow<DRAvatarcards>(hero->Avatarid) : nullptr;
  // Both rows are resolved before either sprite changes, so picture and edge stay a pair.
  if (!card) return;
  Utility::SetSprite(m_View.Bg_img, AssetUtility::GetHeroCardEdge(card->UR));
  Utility::SetSprite(m_View.Hero_img, AssetUtility::GetHeroIconAsset(card->Texture));
}

}  // namespace velmora
