#pragma once

#include <optional>

#include "panels/guide/GuideNodeMgr.h"
#include "panels/params/ReplayParams.h"
#include "ui/Guide.h"
#include "ui/UIFormController.h"
#include "views/world/UIGuideMonsterFightResult.h"

namespace velmora {

// The tutorial's fight with a sea beast, over the fight's replay: the soldiers lost, the experience and the loot. It
// closes the replay as it closes.
class UIGuideMonsterFightResultFormController : public UGuiFormController, public IGuideBase {
 public:
  using Parameters = GuideMonsterFightResultParam;
  static Parameters Sample();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  Handle<GuideNodeMgr> GetGuideNodeMgr() override { return m_GudieNodeMgr.Get(); }
  void OnGuideEnter(const std::string& /*evt*/) override {}
  void OnGuideTouch(const std::string& evt) override;

 private:
  std::optional<Parameters> m_Parameters;
  Ref<GuideNodeMgr> m_GudieNodeMgr;
  UIGuideMonsterFightResultView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
