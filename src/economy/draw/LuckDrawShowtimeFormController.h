#pragma once

#include <map>
#include <vector>

#include "models/heroes/HeroScreenParams.h"
#include "panels/guide/GuideNodeMgr.h"
#include "panels/params/LuckDrawContinue.h"
#include "ui/UIFormController.h"
#include "views/economy/LuckDrawShowtime.h"

namespace velmora {

class Animator;
class CommonButton;
class CommonDragButton;
class Text;
class UIEffectDuration;
struct PointerEventData;

// The rarity of a hero's card: a smaller value is rarer.
enum class EHeroUR { Invalid = 0, Ssr = 1, Sr = 2, R = 3, N = 4 };

// A draw's rewards revealed by a stroke across the table: the rarer the best hero, the more stages it plays before
// the heroes are shown.
class LuckDrawShowtimeFormController : public UGuiFormController {
 public:
  using Parameters = std::vector<LuckDrawReward>;
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  // The back key skips to the heroes. Their screen closes this one when it opens, which it may do at once.
  void OnEscape() override {
    OpenResult();
    if (IsOpen()) Close();
  }

  // The rarest hero among the rewards, a fragment counting for its hero.
  static EHeroUR CheckMaxUR(const std::vector<LuckDrawReward>& results, const std::map<int, int>& fragment2Hero);

 private:
  using Self = LuckDrawShowtimeFormController;

  void AddEvents();
  void OpenResult();
  void BtnInteractivePressDown();
  void BtnInteractiveDrag(const PointerEventData& eventData);
  void ShowEffect();
  void MoveGesture(Vector2 screenPoint);
  void EffLuoxiaFinish();
  void EffFankaiFinish();
  void EffLianjieFinish();
  void EffXinqiuFinish();
  void EffDiqiuLanFinish();
  void EffDiqiuHuangFinish();
  void EffDiqiuCaiFinish();

  std::map<int, int> m_Fragment2HeroDict;
  std::vector<LuckDrawReward> m_Results;
  EHeroUR m_MaxUr = EHeroUR::N;
  bool m_Draged = false;
  bool m_PlayEffect = false;
  LuckDrawShowtimeView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
