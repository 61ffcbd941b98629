#pragma once

#include "panels/guide/GuideNodeMgr.h"
#include "panels/params/GuideParameters.h"
#include "ui/Guide.h"
#include "ui/UIFormController.h"
#include "views/world/UIGuideAttack.h"

namespace velmora {

// The attack button over the tutorial's sea beast: it sends the fleet out in the tutorial's march.
class UIGuideAttackFormController : public UGuiFormController, public IGuideBase, public IShieldSimpleBlur {
 public:
  using Parameters = UIGuideAttackParameters;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

  Handle<GuideNodeMgr> GetGuideNodeMgr() override { return m_GudieNodeMgr.Get(); }
  void OnGuideEnter(const std::string& /*evt*/) override {}
  void OnGuideTouch(const std::string& evt) override;

  // The beast of the first fights, and the one of the later.
  static int MonsterId();

 private:
  using Self = UIGuideAttackFormController;

  void OnAttack();

  Parameters m_Parameters;
  Ref<GuideNodeMgr> m_GudieNodeMgr;
  UIGuideAttackView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
