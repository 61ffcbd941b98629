#pragma once

#include <memory>
#include <vector>

#include "panels/guide/GuideNodeMgr.h"
#include "ui/UIFormController.h"

namespace velmora {

class SlgBagPropNew;

// One level that the admiral has gained: what grew and what it brings. Several levels show one panel after another.
class AdmiralLevelUpFormController : public UGuiFormController, public IGuideBase {
 public:
  // How many levels are still to show, this one included.
  using Parameters = int;
  static Parameters Sample() { return 1; }

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  Handle<GuideNodeMgr> GetGuideNodeMgr() override { return m_GuideNodeManager.Get(); }
  void OnGuideTouch(const std::string& evt) override;

 private:
  using Self = AdmiralLevelUpFormController;

  struct RewardItem {
    Handle<SceneObject> Go;
    Ref<SlgBagPropNew> m_Item;
  };

  int ShownLevel() const { return m_CurLv - m_AddLv + 1; }
  void ShowLevelInfo(int level);
  void ShowRewardInfo(int level);
  void ShowRewardItem();
  void ShowEffect(int level);
  void OpenNext(int addLv);

  int m_CurLv = 0;
  int m_AddLv = 0;
  std::vector<RewardItem> m_Rewards;
  std::vector<Handle<SceneObject>> m_RewardPool;
  int m_ShowRewardIndex = 0;
  Scope m_Reveal;
  Ref<GuideNodeMgr> m_GuideNodeManager;
};

}  // namespace velmora
