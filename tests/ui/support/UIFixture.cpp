/*
 * Registers the widgets, forms and dialogs, provides the templates as assets, and starts the UI
 * component on a tagged root canvas.
 */
#include "ui/support/UIFixture.h"

#include "core/framework/AssetUtility.h"
#include "core/launch/screen/LaunchFormController.h"
#include "core/support/ProvideAssets.h"
#include "core/widgets/CoreWidgets.h"
#include "engine/ui/Canvas.h"
#include "ui/RegisterUI.h"
#include "ui/dialogs/RegisterDialogs.h"

namespace velmora {

void UIFixture::StartUI(std::map<std::string, std::string> templates) {
  // A test's own template of this name wins, since emplace leaves an existing entry alone.
  templates.emplace("SimpleBlurEffect", R"(<Box order="0"/>)");
  std::map<std::string, std::string> assets;
  // Tests give bare form names, turned here into asset paths.
  for (const auto& [name, xml] : templates) assets[AssetUtility::GetUIFormAsset(name)] = xml;
  RegisterCoreWidgets();
  RegisterUI();
  RegisterDialogs();
  ProvideAssets(assets);
  Step();

  const auto root = SceneObject::Create("UIFormRoot");
  root->SetTag(LaunchFormController::kFormRootTag);
  root->AddComponent<Canvas>()->FitToScreen();
  GameComponentManager::StartComponent<UIComponent>();
}

}  // namespace velmora
