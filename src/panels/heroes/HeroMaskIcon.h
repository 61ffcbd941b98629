#pragma once

#include "ui/UIEntityBase.h"
#include "views/panels/HeroMaskIcon.h"

namespace velmora {

// A hero's picture in the frame of its grade. Its user data is the hero's id. It fills its parent.
class HeroMaskIcon : public UIEntityBase {
 public:
  HeroMaskIcon() : UIEntityBase("HeroMaskIcon") {}
  void Init() override;

  // An unknown hero leaves the pictures as they are.
  void SetHero(int heroId);
  // Without showing it.
  void SetHeroId(int heroId) { HeroId = heroId; }

  int HeroId = 0;

 protected:
  void Setup(const UserData& userData) override;

 private:
  HeroMaskIconView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
