#pragma once

#include <algorithm>
#include <map>

#include "heroes/heroes/HeroTrainFormController.h"
#include "views/heroes/GuideHeroTrain.h"

namespace velmora {

// Hero training as the tutorial plays it: the steps say which level the hero is at and how many of each item it may
// pick. Confirming trains the hero with what was picked when the bag holds it, as the training form does; otherwise
// it only runs the bar to the step's level.
class GuideHeroTrainFormController : public HeroTrainFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  void OnGuideEnter(const std::string& evt) override;
  void OnGuideTouch(const std::string& evt) override;

  // The level that the form works from; the steps set it.
  int HeroLevel = 1;

 protected:
  // A hero trained before the game was left stands above the step's level when the steps come again.
  int CurrentLevel() const override {
    if (!m_Hero) return HeroLevel;
    return m_Trained ? m_Hero->Level : std::max(m_Hero->Level, HeroLevel);
  }
  // The step's count while the form is open; once it has closed, what the bag holds.
  int64_t Available(const HeroExpItem& item) const override;
  void Confirm() override;

 private:
  // The hero was trained for real, so the view follows his level rather than the step's.
  bool m_Trained = false;
  // What the step lets each cell take. Filled when the form is made, emptied when it closes.
  std::map<const HeroExpItem*, int> m_HeroExpItemCount;
  GuideHeroTrainView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
