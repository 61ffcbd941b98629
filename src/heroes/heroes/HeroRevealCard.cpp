/*
 * Puts a hero's card data into elements that the reveal form owns and loads the figure to stand
 * with them. Show can be called again for another hero, since each load first recycles the figure
 * before it. The sorting order is asked through m_Order whenever it is needed rather than stored.
 */
#include "heroes/heroes/HeroRevealCard.h"

#include "core/services/objects/SpriteUtility.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRMainhero.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "panels/heroes/HeroURFrame.h"
#include "ui/effects/SpineHelper.h"

namespace velmora {
namespace {

constexpr float kFigureScale = 80;

}  // namespace

HeroRevealCard::~HeroRevealCard() = default;

void HeroRevealCard::Show(const DRMainhero& hero) {
  const auto card = TableMgr::GetDataRow<DRAvatarcards>(hero.Avatarid);
  // Leaves what was shown before untouched, figure included.
  if (!card) return;
  m_Name->SetText(card->Name.ToString());
  LoadFigure(card->SpanDrawTexture);
  SetStar(card->Star);
  m_Badge->Object().SetActive(true);
  Utility::SetSprite(m_Badge, Ur2ImageAsset(card->UR));
}

void HeroRevealCard::SetStar(int star) {
  for (size_t i = 0; i < m_Stars.size(); ++i) m_Stars[i]->SetActive(static_cast<int>(i) < star);
}

void HeroRevealCard::Reorder() {
  if (m_Figure) m_Figure->SetOrder(m_Order());
}

// The exchange empties m_Figure before the spine is handed on, so a second call does not recycle
// the same figure twice.
void HeroRevealCard::RecycleFigure() { SpineHelper::RecycleSpine(std::exchange(m_Figure, nullptr)); }

void HeroRevealCard::LoadFigure(const std::string& assetName) {
  RecycleFigure();
  m_Figure = SpineHelper::LoadSpine({.AssetName = assetName,
                                     .AniName = SpineEntity::SpineAniName::Idle,
                                     .AniPath = SpineEntity::SpineAniPath::HeroSpine,
                                     .ParentObj = m_FigurePlace,
                                     .LoadSuccessCallback = {this, [this](SkeletonEntity& figure) {
                                                               figure.SetPosition(Vector3(0));
                                                               figure.SetScale(Vector3(kFigureScale));
                                                               // Asked when the load finishes, so a form that moved
                                                               // while the figure was loading still gives its
                                                               // present order.
                                                               figure.SetOrder(m_Order());
                                                             }}});
}

}  // namespace velmora
