#pragma once

#include <memory>
#include <vector>

#include "data/LootResult.h"
#include "panels/guide/GuideNodeMgr.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/heroes/AdmiralLevelUp.h"

namespace velmora {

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

  // One reward of the level: an item cell from the pool, hidden until the reveal comes to it.
  class RewardRow : public ListRow {
   public:
    explicit RewardRow(ListCell& cell) : ListRow(cell) {}
    void Show(const LootResult& reward);
  };

  int ShownLevel() const { return m_CurLv - m_AddLv + 1; }
  void ShowLevelInfo(int level);
  void ShowRewardInfo(int level);
  void ShowRewardItem();
  void FillReward(RewardRow& row, int index);
  void ShowEffect(int level);
  void OpenNext(int addLv);

  int m_CurLv = 0;
  int m_AddLv = 0;
  // The first row holds every reward when they fit, else the first few; the second row the rest.
  ShortList<RewardRow> m_FirstRow;
  ShortList<RewardRow> m_SecondRow;
  std::vector<LootResult> m_RewardList;
  // The reward cells in the order the reveal shows them.
  std::vector<Handle<SceneObject>> m_Revealed;
  int m_ShowRewardIndex = 0;
  Scope m_Reveal;
  Ref<GuideNodeMgr> m_GuideNodeManager;
  AdmiralLevelUpView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
