/*
 * Builds the form layer on the tagged root object: five groups by depth, a blur that follows depth
 * changes, and handlers for low memory and quitting. The world gets the layer's camera and canvas
 * scaler. Objects that are no forms can be put into a group by name, and guide calls pass through
 * to the guide manager, or do nothing while there is none.
 */
#include "ui/UIComponent.h"

#include "base/Log.h"
#include "core/launch/screen/LaunchFormController.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "engine/app/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace velmora {

void UIComponent::Init() {
  const auto root = SceneTree::Instance().FindWithTag(LaunchFormController::kFormRootTag);
  root->SetLayer(Layers::kUI);
  // Has to come before uiCamera() and GetCanvasScaler(), which read their components from
  // uiInstanceRoot().
  SetUp(root);
  SceneManager::World().UICamera = uiCamera();
  SceneManager::World().CanvasScaler = GetCanvasScaler();

  AddUIGroup(UIConstant::UIGroup::HUD, UIConstant::UIDepthLevel::HUD);
  AddUIGroup(UIConstant::UIGroup::Default, UIConstant::UIDepthLevel::Default);
  AddUIGroup(UIConstant::UIGroup::Hint, UIConstant::UIDepthLevel::Hint);
  AddUIGroup(UIConstant::UIGroup::Loading, UIConstant::UIDepthLevel::Loading);
  AddUIGroup(UIConstant::UIGroup::Upgrade, UIConstant::UIDepthLevel::Upgrade);

  m_Blur = MakeRef<SLGSimpleBlurEffectManager>();
  // Needs the Default group, so the groups are added first; the pointer would be empty otherwise.
  m_Blur->Load(GetUIGroup(UIConstant::UIGroup::Default)->GroupRoot());
  OnDepthsChanged.Add(m_Blur.Get(), &SLGSimpleBlurEffectManager::Reveal);
  // The closed forms themselves go with the unused objects of the pools.
  Application::Instance().OnLowMemory.Add(this, &UIManager::DropTemplates);
  // While the scene and every service are still there.
  Application::Instance().OnQuit.Add(this, [this] {
    // The order counts: the forms are closed, one update runs with no time passing, and only then
    // are the unused instances released.
    CloseAllLoadedUIForms();
    UIManager::Update(0, 0);
    InstancePool().ReleaseAllUnused();
  });
}

Ptr<UIGroup> UIComponent::FindGroup(std::string_view groupName) const {
  const Ptr<UIGroup> group = GetUIGroup(groupName);
  if (!group) Log::Error("Can not find ui group {0}", groupName);
  return group;
}

bool UIComponent::AddToUIGroup(std::string_view groupName, const Handle<SceneObject>& node, bool worldPositionStays) {
  const Ptr<UIGroup> group = FindGroup(groupName);
  if (!group) return false;
  node->SetParent(group->GroupRoot(), worldPositionStays);
  // A node without a RectTransform takes its place in the drawing order from its renderers, which
  // get the group's order here. This happens once, so renderers put under the node later are not
  // covered.
  if (!RectTransform::Of(*node)) {
    for (const auto& renderer : node->GetComponentsInChildren<Renderer>())
      renderer->SetSortingOrder(group->SortingOrder());
  }
  return true;
}

// Switches the group's root object, and with it everything beneath. The result tells whether the
// group exists, not whether it is visible.
bool UIComponent::SetGroupVisible(std::string_view groupName, bool visible) {
  const Ptr<UIGroup> group = FindGroup(groupName);
  if (group) group->GroupRoot()->SetActive(visible);
  return static_cast<bool>(group);
}

Handle<Camera> UIComponent::uiCamera() const { return uiInstanceRoot()->GetComponent<Canvas>()->WorldCamera(); }

Handle<CanvasScaler> UIComponent::GetCanvasScaler() const { return uiInstanceRoot()->GetComponent<CanvasScaler>(); }

void UIComponent::CheckGuide(const std::string& formAssetName, IGuideBase& guideBase, GuideRequestType requestType) {
  // With no manager set the request is dropped, not kept for later.
  if (m_GuidManager) m_GuidManager->CheckGuide(formAssetName, guideBase, requestType);
}

void UIComponent::FinishStep() {
  if (m_GuidManager) m_GuidManager->FinishStep();
}

void UIComponent::ResetGuide() {
  if (m_GuidManager) m_GuidManager->ResetGuide();
}

void UIComponent::SetGuideMaskActivity(bool activity) {
  if (m_GuidManager) m_GuidManager->SetGuideMaskActivity(activity);
}

void UIComponent::TryDoTriggerGuide(int chapterId) {
  if (m_GuidManager) m_GuidManager->TryDoTriggerGudie(chapterId);
}

}  // namespace velmora
