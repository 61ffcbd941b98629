/*
 * Builds the objects that have to exist before the core runs, and switches the splash picture
 * inside them. The camera is made first because the form root hangs below it and its canvas draws
 * through it. Main is added last, after the objects around it. ShowSplashObject keeps no handle
 * and finds the splash again by the tag it got here.
 */
#include "app/StartupScene.h"

#include "core/launch/Main.h"
#include "core/launch/PlatformMessageListener.h"
#include "core/launch/screen/LaunchFormController.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace velmora {
namespace {

// Over the world's cameras.
constexpr float kUICameraDepth = 10;

// It shows ten world units from top to bottom, so one of them is 192 canvas units.
Handle<Camera> CreateUICamera() {
  const auto camera = SceneObject::Create("UICamera")->AddComponent<Camera>();
  camera->Object().SetLayer(Layers::kUI);
  camera->Orthographic = true;
  camera->OrthographicSize = 5;
  camera->Depth = kUICameraDepth;
  camera->CullingMask = Layers::Mask(Layers::kUI);
  // The world's cameras have drawn before this one, and clearing would wipe out their picture.
  camera->ClearsColor = false;
  camera->DrawsAtOwnSize = true;
  return camera;
}

constexpr const char* kSplashTag = "UI Splash";

void CreateFormRoot(const Handle<Camera>& camera) {
  const auto root = SceneObject::Create("UIFormRoot", camera->Object());
  // LaunchFormController owns this tag's name, so the root must carry exactly that one.
  root->SetTag(LaunchFormController::kFormRootTag);
  root->AddComponent<CanvasScaler>();
  const auto canvas = root->AddComponent<Canvas>();
  canvas->SetMode(Canvas::Space::Camera);
  canvas->SetWorldCamera(camera);
  canvas->FitToScreen();
  AssetLibrary::Instance().Find<Prefab>("Splash")->Instantiate(root)->SetTag(kSplashTag);
}

}  // namespace

void CreateStartupScene() {
  CreateFormRoot(CreateUICamera());
  SceneObject::Create("PoolRoot");
  SceneObject::Create("PlatformMessageListener")->AddComponent<PlatformMessageListener>();
  SceneObject::Create("Main")->AddComponent<Main>();
}

void ShowSplashObject(bool show) {
  // Without a tagged splash in the scene the call does nothing.
  const auto splash = SceneTree::Instance().FindWithTag(kSplashTag);
  if (splash) splash->GetComponent<ReferenceCollector>()->Get("Picture")->SetActive(show);
}

}  // namespace velmora
