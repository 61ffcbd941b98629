#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "panels/guide/GuideNodeMgr.h"
#include "pve/screens/PveScreenParams.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/pve/InstanceDetail.h"

namespace velmora {

struct DRInstance;

// One dungeon as a card, with the spoils it may give on a second tab. From the chart it leads on to the crew; at the
// end of a run it ends it, or goes back to the chart.
class InstanceDetailFormController : public UGuiFormController {
 public:
  using Parameters = InstanceDetailFromParam;
  static Parameters Sample() { return {.TableId = 1033000}; }

  // One spoil: its icon, and its name while it is pressed.
  class OutputItem : public ListRow {
   public:
    explicit OutputItem(ListCell& cell);
    void SetIcon(const std::string& iconName);
    void SetOutputName(const std::string& name);
    void OnShowTips();
    void OnHideTips();

   private:
    InstanceDetailView::OutputItemView m_View;
  };

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  void SetInstanceDescAndOutput(bool isDesc);
  int OutputCount() const { return m_OutputItemList.Count(); }

 private:
  using Self = InstanceDetailFormController;

  void OnInstanceDesc() { SetInstanceDescAndOutput(true); }
  void OnInstanceOupput() { SetInstanceDescAndOutput(false); }
  void InitInstanceOutput(const DRInstance& row);
  void FillOutput(OutputItem& item, int index);
  void ShowSceneCard();
  void CloseUI();
  void ClearOutputs();
  void OnExit();
  void OnCancel();
  void OnConfirm();

  Ref<GuideNodeMgr> m_GuideNodeMgr;
  InstanceDetailFromParam m_Param;
  int m_TableId = 0;
  // The props that the dungeon drops, as the rows show them.
  std::vector<int> m_OutputIds;
  ShortList<OutputItem> m_OutputItemList;
  InstanceDetailView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
