#pragma once

#include <map>
#include <memory>

#include "models/player/UserBagModel.h"
#include "panels/guide/GuideNodeMgr.h"
#include "panels/params/GuideParameters.h"
#include "ui/Guide.h"
#include "ui/UIFormController.h"
#include "views/heroes/GuideHeroGet.h"

namespace velmora {

class Animator;
class HeroRevealCard;
struct DRMainhero;

// The hero that the tutorial hands out, shown as the reveal shows one, with no request: the server grants it with
// the step.
class GuideHeroGetFormController : public UGuiFormController, public IGuideBase {
 public:
  using Param = GuideHeroGetParam;
  using Parameters = GuideHeroGetParam;
  static Parameters Sample() { return {kFirstHero}; }
  // Without a hero it shows the first one.
  static constexpr bool kOpensEmpty = true;

  // The two heroes that the tutorial reveals, one after the other.
  static constexpr int kFirstHero = 23;
  static constexpr int kSecondHero = 37;

  GuideHeroGetFormController();
  ~GuideHeroGetFormController() override;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

  Handle<GuideNodeMgr> GetGuideNodeMgr() override { return m_GuideNodeMgr.Get(); }
  void OnGuideEnter(const std::string& /*evt*/) override {}
  void OnGuideTouch(const std::string& evt) override;

 private:
  using Self = GuideHeroGetFormController;

  void ShowHeroInfo();
  int FigureOrder() const { return Depth() + 1; }

  Param m_Param;
  UserBagModel::Item m_Result;
  Ptr<const DRMainhero> m_HeroEntity;
  std::map<int, int> m_Fragment2HeroDict;
  std::unique_ptr<HeroRevealCard> m_Card;
  Ref<GuideNodeMgr> m_GuideNodeMgr;
  GuideHeroGetView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
