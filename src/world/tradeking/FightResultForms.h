#pragma once

#include <optional>

#include "panels/guide/GuideNodeMgr.h"
#include "panels/params/ReplayParams.h"
#include "ui/Guide.h"
#include "ui/UIFormController.h"

namespace velmora {

// The results that the replay of a fight opens over itself. Each closes the replay as it closes.

// The loot of a won fight for a trade king's port.
class UITradeKingFightResultFormController : public UGuiFormController {
 public:
  using Parameters = TradeKingFightResultParam;
  static Parameters Sample();

  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

 private:
  std::optional<Parameters> m_Parameters;
};

// The tutorial's fight with a sea beast: the soldiers lost, the experience and the loot.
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
};

}  // namespace velmora
