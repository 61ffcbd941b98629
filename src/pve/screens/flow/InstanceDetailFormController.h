#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Ref.h"
#include "panels/guide/GuideNodeMgr.h"
#include "pve/screens/PveScreenParams.h"
#include "ui/UIFormController.h"

namespace velmora {

class CommonButton;
class Image;
class Text;
struct DRInstance;

// One dungeon as a card, with the spoils it may give on a second tab. From the chart it leads on to the crew; at the
// end of a run it ends it, or goes back to the chart.
class InstanceDetailFormController : public UGuiFormController {
 public:
  using Parameters = InstanceDetailFromParam;
  static Parameters Sample() { return {.TableId = 1033000}; }

  // One spoil: its icon, and its name while it is pressed.
  class OutputItem : public Trackable {
   public:
    void Init(const Handle<SceneObject>& view);
    void SetIcon(const std::string& iconName);
    void SetOutputName(const std::string& name);
    void OnShowTips();
    void OnHideTips();
    void ClearObj();
    const Handle<SceneObject>& Obj() const { return m_Obj; }

   private:
    Handle<SceneObject> m_Obj;
    Handle<Image> m_OutputIcon;
    Handle<SceneObject> m_OutputNameTips;
    Handle<Text> m_OutputName;
  };

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  void SetInstanceDescAndOutput(bool isDesc);
  int OutputCount() const { return static_cast<int>(m_OutputItemList.size()); }

 private:
  using Self = InstanceDetailFormController;

  void OnInstanceDesc() { SetInstanceDescAndOutput(true); }
  void OnInstanceOupput() { SetInstanceDescAndOutput(false); }
  void InitInstanceOutput(const DRInstance& row);
  void ShowSceneCard();
  void CloseUI();
  void ClearOutputs();
  void OnExit();
  void OnCancel();
  void OnConfirm();

  Handle<CommonButton> m_Cancel;
  Handle<CommonButton> m_Confirm;
  Handle<SceneObject> m_OutputItem;
  Ref<GuideNodeMgr> m_GuideNodeMgr;
  InstanceDetailFromParam m_Param;
  int m_TableId = 0;
  std::vector<std::unique_ptr<OutputItem>> m_OutputItemList;
};

}  // namespace velmora
