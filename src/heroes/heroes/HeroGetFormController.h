#pragma once

#include <map>
#include <memory>

#include "models/heroes/HeroScreenParams.h"
#include "panels/guide/GuideNodeMgr.h"
#include "ui/UIFormController.h"
#include "views/heroes/HeroGet.h"

namespace velmora {

class Animator;
class HeroRevealCard;
class SlgBagPropNew;
struct DRMainhero;

// Shows a draw's results, or heroes gained elsewhere, one at a time: a hero's card and figure, or the tokens that a
// hero already owned turns into, or an item.
class HeroGetFormController : public UGuiFormController, public IGuideBase {
 public:
  using Param = HeroGetParam;
  using Parameters = HeroGetParam;
  // A new hero, a hero's tokens and an item.
  static Parameters Sample();

  HeroGetFormController();
  ~HeroGetFormController() override;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnRelease() override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

  Handle<GuideNodeMgr> GetGuideNodeMgr() override { return m_GuideNodeMgr.Get(); }
  void OnGuideEnter(const std::string& evt) override;
  void OnGuideTouch(const std::string& evt) override;

  void RecycleFigure();

 private:
  using Self = HeroGetFormController;

  void ReturnClick() { Close(); }
  void ShowNext() { ShowHeroInfo(); }
  void BgClick();
  void BtnSkipClick();
  void ConitnueCall();
  void ShowHeroInfo();
  void AnimationFinish();
  void LoadSlgProp(int itemId, int64_t count);
  void Play(const char* clip);
  int FigureOrder() const { return Depth() + 1; }

  Param m_Param;
  int m_ShowIndex = 0;
  Ptr<const DRMainhero> m_Hero;
  bool m_IsNewHero = false;
  std::unique_ptr<HeroRevealCard> m_Card;
  Ref<SlgBagPropNew> m_ItemCell;
  std::map<int, int> m_FragmentToHero;
  Ref<GuideNodeMgr> m_GuideNodeMgr;
  HeroGetView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
