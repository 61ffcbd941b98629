#pragma once

#include <array>

#include "data/rows/DRMainhero.h"
#include "ui/UIEntityBase.h"
#include "views/heroes/SLGHeroCardTemplate.h"

namespace velmora {

class CommonButton;
class HeroMaskIcon;

// A hero's card: its picture, name, grade and stars, and for a hero that the player does not own yet the tokens that
// summon it. The hero list and the staff screens show it.
class HeroListCardEntity : public UIEntityBase {
 public:
  static constexpr int kStarCount = 5;

  HeroListCardEntity() : UIEntityBase("SLGHeroCardTemplate") {}

  using UIEntityBase::Init;
  // Shows the hero as the tables give it, with no stars, mark or badge.
  void Init(int serialId, const DRMainhero& hero);
  void SetStar(int star);
  void SetNew(bool isNew);
  void SetRedPoint(bool show);
  void SetResolve(bool show);
  // The tokens of a hero that the player does not own.
  void SetFragmentInfo();
  void ShowSSREffect(bool show);

  // The button that covers the card.
  CommonButton& SLGHeroCardClick() const;
  const DRMainhero& Hero() const { return *m_Hero; }
  int SerialId() const { return m_SerialId; }
  bool FragmentEnough() const { return m_FragmentEnough; }

  void OnUnspawn() override;

 protected:
  void Init() override;

 private:
  Ptr<const DRMainhero> m_Hero;
  int m_SerialId = 0;
  Ref<HeroMaskIcon> m_MaskIcon;
  bool m_NeedLoadIcon = true;
  bool m_FragmentEnough = false;
  SLGHeroCardTemplateView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
