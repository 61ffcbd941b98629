#include "ui/forms/UIForm.h"

#include "base/Log.h"
#include "ui/UIFormController.h"
#include "ui/forms/UIGroup.h"

namespace velmora {

UIForm::UIForm(std::string assetName, Handle<SceneObject> object, UIGroup& group)
    : m_UIFormAssetName(std::move(assetName)), m_Object(std::move(object)), m_UIGroup(&group) {}

std::string UIForm::NameOf(std::string_view assetName) {
  const std::string file(assetName.substr(assetName.rfind('/') + 1));
  return file.substr(0, file.rfind(".prefab"));
}

void UIForm::OnInit(int serialId, const UIGroup& group, bool pauseCoveredUIForm, const UserData& userData) {
  m_SerialId = serialId;
  if (&group != m_UIGroup.Get()) return Log::Error("UI group is inconsistent for non-new-instance UI form.");
  m_DepthInUIGroup = 0;
  m_PauseCoveredUIForm = pauseCoveredUIForm;
  if (m_IsInitialized) return;

  CreateController();
  m_Controller->OnInit(userData, *this);
  m_IsInitialized = true;
}

void UIForm::CreateController() {
  const std::string className = ControllerClassOf(m_UIFormAssetName);
  m_Controller = FormControllers().Create(className);
  if (m_Controller) return;
  Log::Error("Can not find ui form type '{0}'.", className);
  Log::Error("UI form '{0}' can not get UI form logic.", m_UIFormAssetName);
  m_Controller = MakeRef<UIFormController>();
}

void UIForm::OnRecycle() {
  m_SerialId = 0;
  m_DepthInUIGroup = 0;
  m_PauseCoveredUIForm = true;
  // A handler that closed its own form may have gone on to start more.
  m_Controller->WhileOpen().End();
}

void UIForm::OnRelease() {
  if (!m_Controller) return;
  m_Controller->WhileOpen().End();
  if (m_IsInitialized) m_Controller->OnRelease();
  // An event on its way may still hold this form, and must not keep the controller listening.
  m_Controller = nullptr;
}

void UIForm::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
  m_DepthInUIGroup = depthInUIGroup;
  m_Controller->OnDepthChanged(uiGroupDepth, depthInUIGroup);
}

VELMORA_DEFINE_COMPONENT(DontRecord);
VELMORA_DEFINE_COMPONENT(Overlay);

}  // namespace velmora
