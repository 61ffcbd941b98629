#pragma once

#include <array>
#include <vector>

#include "base/Ref.h"
#include "dungeon/behaviours/PanelBehaviors.h"
#include "panels/cells/QuestionPanels.h"
#include "pve/screens/flow/PveProfessionCells.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/pve/PveCollegePanel.h"

namespace velmora {

class CommonButton;
class Text;
class Toggle;

// The college's professions as cells with their prices and study buttons, and the learn view, which walks one
// profession through five of its levels. Opened from the hero's profession in the hold it shows only that
// profession's levels.
class PveCollegePanelFormController : public UGuiFormController {
 public:
  using Parameters = Ref<pve::OpenCollegeBehaviorParam>;
  static Parameters Sample();

  static constexpr int kLevelTabs = 5;

  // One level tab, with its name as it reads while off and while on.
  struct ProfessionAttributeToggleInfo {
    Handle<Toggle> toggle;
    Handle<Text> professionAttributeName;
    Handle<Text> professionAttributeNameSelect;
  };

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnRefocus(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  void OnEscape() override;

  void Back();
  int ShownProfession() const { return m_CurrentNeedLearnProfessionId; }
  int Cells() const { return m_ProfessionCells.Count(); }

 private:
  using Self = PveCollegePanelFormController;

  void Show(const Parameters& param);
  void OnOpenCollegePanel();
  void RefreshCollegeProfessionGridNew(const std::vector<int>& professionTableIds);
  void FillProfessionCell(PveProfessionCellItem& cell, int index);
  void OpenCollegeDetailInfo(int professionTableId, int level);
  void SetCloseEvent();
  void OpenCollegeLearnPanelByItemBag(int professionTableId, int level);
  void SelectLevel(int professionTableId, int level);
  void UpdateCollegeLearnToggleName();
  void RefreshCollegeLearnPanel(int index);
  void OnLearn();
  void ShowViews(bool college);
  void WireClose(Action mask, Action close);

  Ref<pve::OpenCollegeBehaviorParam> m_OpenCollegeBehaviorParam;
  Handle<pve::Pve> m_Pve;
  int m_CurrentNeedLearnProfessionId = 0;
  // The professions on offer, in the order of their cells.
  std::vector<int> m_OfferedIds;
  ShortList<PveProfessionCellItem> m_ProfessionCells;
  PveProfessionCellInfo m_ProfessionLearnCellInfo;
  std::array<ProfessionAttributeToggleInfo, kLevelTabs> professionAttributeToggleInfos;
  CostMoneyTips m_StudyTipsInfo;
  PveCollegePanelView m_View;  // the elements of the template
};

}  // namespace velmora
