#pragma once

#include <array>
#include <memory>
#include <vector>

#include "models/heroes/HeroData.h"
#include "models/heroes/HeroScreenParams.h"
#include "panels/guide/GuideNodeMgr.h"
#include "ui/UIFormController.h"
#include "ui/ids/heroes/Heroes.h"
#include "views/heroes/HeroDetails.h"

namespace velmora {

class Animator;
class HeroSkill;
class SkeletonEntity;
struct DRMainhero;
struct DRStartemplate;

// One hero: its card, stars, attributes, titles and skills. From the hero list it also raises the hero a star, opens
// its titles and its training, and pages through the heroes that the player owns; elsewhere it only shows.
class HeroDetailsFormController : public UGuiFormController, public IGuideBase {
 public:
  using Parameters = HeroDetailOpenParam;
  static Parameters Sample();

  HeroDetailsFormController();
  ~HeroDetailsFormController() override;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;
  void OnEscape() override;

  Handle<GuideNodeMgr> GetGuideNodeMgr() override { return m_GuideNodeMgr.Get(); }
  void OnGuideEnter(const std::string& evt) override;
  void OnGuideTouch(const std::string& evt) override;

 private:
  using Self = HeroDetailsFormController;

  // The player does not own the hero, or the screen shows it as it starts.
  bool ShownAsInitial() const { return !m_HeroData || m_BShowInitialized; }
  Ptr<const DRStartemplate> ShownStar() const;

  void ShowHeroInfo(int id);
  void LoadHeroCard();
  void LoadFigure(const std::string& assetName);
  void SetAttrInfo();
  void SetStarInfo();
  void SetSkillInfo();
  void SetConferName();
  void SetLastConferName();
  void SetTrainInfo();
  void RefreshRedPoints();

  void ReturnClick();
  void Page(int step);
  void StarUpgradeClick();
  void CefengClick();
  void TrainClick() { Train(UIFormId::HeroTrain); }
  void Train(FormId form);
  bool IsAnimating() const;

  void OnHeroEquip();
  void OnPlayCefengEffect();
  void OnHeroStarUp();
  void OnHeroUseExpItem() { SetTrainInfo(); }
  void OnItemsChanged();
  void AnimationFinish();
  void Shake();
  void StarupFinish();

  Ptr<const DRMainhero> m_HeroEntity;
  Ref<HeroData> m_HeroData;
  std::vector<int> m_HeroList;
  int m_HeroIndex = 0;
  bool m_BShowInitialized = false;
  bool m_BStarUpResult = false;
  int m_ShakeCount = 0;
  std::vector<std::unique_ptr<HeroSkill>> m_Skills;
  Ref<SkeletonEntity> m_Figure;
  Ref<GuideNodeMgr> m_GuideNodeMgr;
  Scope m_StarupScope;
  HeroDetailsView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
