#pragma once

#include <vector>

#include "panels/guide/GuideNodeMgr.h"
#include "ui/Guide.h"
#include "ui/UIFormController.h"
#include "views/tutorial/GuideSceneUI.h"

namespace velmora {

class SkeletonEntity;

// The controls over the staged attack on the player's harbour: its steps wait for the ships, call the fleet to arms,
// raise the alarm and replay the fight, and its last touch leaves the scene.
class GuideSceneUIFormController : public UGuiFormController, public IGuideBase, public IShieldSimpleBlur {
 public:
  static constexpr float DestroyExclamationMarkTime = 2.0f;
  static constexpr float HideAlarmPanelTime = 5.0f;

  // A warning mark over a ship, shown for a moment.
  struct RedExclamationMark {
    Handle<SceneObject> m_GameObj;
  };

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

  Handle<GuideNodeMgr> GetGuideNodeMgr() override { return m_GuideNodeMgr.Get(); }
  void OnGuideEnter(const std::string& evt) override;
  void OnGuideTouch(const std::string& evt) override;

 private:
  using Self = GuideSceneUIFormController;

  // The step ends after the delay, unless the form has closed by then.
  void FinishStepAfter(float seconds);
  void ShowAlarm();
  void ShowExclamationMark(const Vector3& screenPos);
  void RecycleAlarmFigure();
  int FigureOrder() const { return Depth() + 1; }

  Ref<GuideNodeMgr> m_GuideNodeMgr;
  Ref<SkeletonEntity> m_spineEntity;
  std::vector<RedExclamationMark> m_Marks;
  GuideSceneUIView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
