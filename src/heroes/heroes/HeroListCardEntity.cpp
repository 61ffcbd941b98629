/*
 * Fills one pooled hero card from the table rows and from what the player owns. Init(serialId,
 * hero) puts the card back to a plain state, and the caller then adds stars and badges or, for a
 * hero not owned, calls SetFragmentInfo, which reads the hero and so needs Init first. OnUnspawn
 * gives the icon back and drops the hero, so that the next use starts afresh.
 */
#include "heroes/heroes/HeroListCardEntity.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/TableMgr.h"
#include "data/rows/DRAvatarcards.h"
#include "data/rows/DRStartemplate.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "models/ModelManager.h"
#include "models/heroes/UserHeros.h"
#include "models/player/UserBagModel.h"
#include "panels/heroes/HeroMaskIcon.h"

namespace velmora {

void HeroListCardEntity::Init() {
  UIEntityBase::Init();
  m_View.Bind(RC());
}

CommonButton& HeroListCardEntity::SLGHeroCardClick() const { return *m_View.SLGHeroCardTemplate; }

void HeroListCardEntity::Init(int serialId, const DRMainhero& hero) {
  m_Hero = &hero;
  m_SerialId = serialId;
  // Cleared here because SetFragmentInfo sets it only when the star row is found; a reused card
  // would otherwise keep the answer for its last hero.
  m_FragmentEnough = false;
  if (const auto card = TableMgr::GetDataRow<DRAvatarcards>(hero.Avatarid)) {
    m_View.Number_Text->SetText(Format("{0}", card->Number));
    m_View.Describe->SetText(card->Des.ToString());
    m_View.HeroName_Text->SetText(card->Name.ToString());
    const std::string grade = AssetUtility::Ur2ImageExt(card->UR);
    Utility::SetSprite(m_View.HeroBg, AssetUtility::GetHeroCardBgAsset(grade));
    Utility::SetSprite(m_View.HeroDecorative, AssetUtility::GetHeroCardDecorative(grade));
    ShowSSREffect(card->UR == 1);
  }
  m_View.NotGet.Object()->SetActive(false);
  m_View.RedPoint.Object()->SetActive(false);
  SetNew(false);
  SetStar(0);
  SetResolve(false);

  const auto owned = ModelManager::Get<UserHeros>().GetHeroDataById(hero.Id);
  m_View.Lv.Object()->SetActive(static_cast<bool>(owned));
  if (owned) m_View.LabLv->SetText(Localize("laboratoryText1", owned->Level));

  // The icon is requested once per spawn: the exchange clears the flag at the first Init, and
  // later calls only switch the loaded icon to the new hero.
  if (std::exchange(m_NeedLoadIcon, false)) {
    m_MaskIcon = UIEntityBase::Pop<HeroMaskIcon>(
        hero.Id, {this, [this](HeroMaskIcon& icon) { icon.SetParent(m_View.IconParent.Object()); }});
  } else if (m_MaskIcon) {
    m_MaskIcon->SetHero(hero.Id);
  }
}

void HeroListCardEntity::SetStar(int star) {
  // Elements below `star` are lit and the rest turned off, so SetStar(3) lights indices 0 to 2 and
  // SetStar(0) clears the row.
  for (int i = 0; i < CountOf(m_View.Star); ++i) m_View.Star[i].Object()->SetActive(i < star);
}

void HeroListCardEntity::SetNew(bool isNew) { m_View.NewObj.Object()->SetActive(isNew); }

void HeroListCardEntity::SetRedPoint(bool show) { m_View.RedPoint.Object()->SetActive(show); }

void HeroListCardEntity::SetResolve(bool show) {
  m_View.Resolve.Object()->SetActive(show);
  if (m_Hero) m_View.LabResolveNum->SetText(Format("{0}", m_Hero->FragmentCount));
}

void HeroListCardEntity::ShowSSREffect(bool show) { m_View.SSREffect.Object()->SetActive(show); }

void HeroListCardEntity::SetFragmentInfo() {
  m_View.NotGet.Object()->SetActive(true);
  const auto star = TableMgr::FindDataRow<DRStartemplate>(m_Hero->Starid);
  if (!star) {
    Log::Error("cannot found starConfig {0}", m_Hero->Starid);
    return;
  }
  const int64_t count = ModelManager::Get<UserBagModel>().GetItemNumById(star->ItemId);
  const int need = star->ItemNum;
  // With 15 tokens of 20 the text is 15/20, the bar stands at 0.75 and m_FragmentEnough stays
  // false; 20 or more sets it.
  m_View.TextFragment->SetText(Format("{0}/{1}", count, need));
  // A star that costs nothing is full.
  m_View.ProgressBar->SetValue(need > 0 ? static_cast<float>(count) / static_cast<float>(need) : 1.0f);
  m_FragmentEnough = count >= need;
  m_View.CanGetTips.Object()->SetActive(m_FragmentEnough);
  ShowSSREffect(false);
  SetStar(0);
}

void HeroListCardEntity::OnUnspawn() {
  UIEntityBase::OnUnspawn();
  if (const auto icon = std::exchange(m_MaskIcon, nullptr)) icon->Recycle();
  // Armed again because the icon has just been recycled, so the next Init must request another.
  m_NeedLoadIcon = true;
  m_Hero = nullptr;
}

}  // namespace velmora
