#include "tutorial/OpenAnimationFormController.h"

#include "engine/prefab/ReferenceCollector.h"
#include "engine/scene/Scene.h"
#include "ui/effects/TimedEffects.h"

namespace velmora {
namespace {

constexpr const char* kSplashTag = "UI Splash";

}  // namespace

void OpenAnimationFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
}

void OpenAnimationFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  ShowSplash(false);
  // Shown afresh, so that it plays from the start on every opening.
  m_View.Duration->Object().SetActive(false);
  m_View.Duration->Object().SetActive(true);
  m_View.Duration->onFinish = Action(this, &OpenAnimationFormController::Close);
}

void OpenAnimationFormController::OnClose(const UserData& userData) {
  EAOpenAnimationClose::Fire();
  ShowSplash(true);
  UGuiFormController::OnClose(userData);
}

void OpenAnimationFormController::ShowSplash(bool show) {
  const auto splash = SceneTree::Instance().FindWithTag(kSplashTag);
  if (!splash) return;
  // By string: the splash is whatever object of the scene bears the tag, with or without a picture.
  const auto collector = splash->GetComponent<ReferenceCollector>();
  if (const auto picture = collector ? collector->Get("Picture") : nullptr) picture->SetActive(show);
}

}  // namespace velmora
