#pragma once

#include "game/HotfixMain.h"
#include "ui/Guide.h"
#include "ui/UIConstant.h"
#include "ui/forms/SLGSimpleBlurEffectManager.h"
#include "ui/forms/UIManager.h"

namespace velmora {

class Camera;
class CanvasScaler;

// The game's forms in their five groups: `HotfixMain::UI()`.
class UIComponent : public ModuleComponent<UIManager> {
 public:
  void Init() override;

  // For what is no form, such as a toast. Both log an unknown group and return false.
  bool AddToUIGroup(std::string_view groupName, const Handle<SceneObject>& node, bool worldPositionStays);
  bool SetGroupVisible(std::string_view groupName, bool visible);

  Handle<Camera> uiCamera() const;
  Handle<CanvasScaler> GetCanvasScaler() const;

  // The tutorial lives above this library. Until it is set, nothing is guided.
  void SetGuideManager(Ref<IGuideManager> manager) { m_GuidManager = std::move(manager); }
  bool HasGuideManager() const { return m_GuidManager != nullptr; }
  void CheckGuide(const std::string& formAssetName, IGuideBase& guideBase, GuideRequestType requestType);
  void FinishStep();
  bool IsGuiding() const { return m_GuidManager && m_GuidManager->IsGuiding(); }
  void ResetGuide();
  void SetGuideMaskActivity(bool activity);
  void TryDoTriggerGuide(int chapterId);

 private:
  Ptr<UIGroup> FindGroup(std::string_view groupName) const;

  Ref<IGuideManager> m_GuidManager;
  Ref<SLGSimpleBlurEffectManager> m_Blur;
};

}  // namespace velmora
