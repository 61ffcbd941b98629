#pragma once

#include <array>
#include <map>

#include "models/player/UserBagModel.h"
#include "panels/guide/GuideNodeMgr.h"
#include "panels/params/GuideParameters.h"
#include "ui/Guide.h"
#include "ui/UIFormController.h"

namespace velmora {

class Animator;
class SkeletonEntity;
struct DRMainhero;

// The hero that the tutorial hands out, shown as the reveal shows one, with no request: the server grants it with
// the step.
class GuideHeroGetFormController : public UGuiFormController, public IGuideBase {
 public:
  using Param = GuideHeroGetParam;
  using Parameters = GuideHeroGetParam;
  static Parameters Sample() { return {kFirstHero}; }

  // The two heroes that the tutorial reveals, one after the other.
  static constexpr int kFirstHero = 23;
  static constexpr int kSecondHero = 37;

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
  void LoadFigure(const std::string& assetName);
  void RecycleFigure();
  int FigureOrder() const { return Depth() + 1; }

  Param m_Param;
  UserBagModel::Item m_Result;
  Ptr<const DRMainhero> m_HeroEntity;
  std::array<Handle<SceneObject>, 5> m_StarArr;
  std::map<int, int> m_Fragment2HeroDict;
  Ref<SkeletonEntity> m_spineEntity;
  Ref<GuideNodeMgr> m_GuideNodeMgr;
  Handle<Animator> m_HeroGetAnimation;
};

}  // namespace velmora
