#include "core/launch/CoreRoot.h"

// The composition root of the core: it adds every component, in the order of their updates, and starts the launch.
// GameCore (core/framework) drives and hands out the components, and takes the rest from here.

#include "base/Log.h"
#include "core/framework/BaseComponent.h"
#include "core/framework/CLientCoreModelManager.h"
#include "core/framework/CoreComposition.h"
#include "core/framework/CustomComponent.h"
#include "core/framework/EventComponent.h"
#include "core/framework/FsmComponent.h"
#include "core/framework/GameCore.h"
#include "core/framework/ObjectPoolComponent.h"
#include "core/framework/TimerComponent.h"
#include "core/launch/BuiltinDataComponent.h"
#include "core/launch/HotfixComponent.h"
#include "core/launch/LaunchComponent.h"
#include "core/launch/Version.h"
#include "core/resources/ResourceComponent.h"
#include "core/resources/SceneComponent.h"
#include "core/resources/download/DownloadComponent.h"
#include "core/services/SettingComponent.h"
#include "core/services/ZipHelper.h"
#include "core/services/localization/LocalizationComponent.h"
#include "core/services/objects/ViewHooks.h"
#include "core/services/sound/SoundComponent.h"
#include "core/services/web/WebRequestComponent.h"
#include "core/widgets/ColorDefine.h"
#include "core/widgets/CoreWidgets.h"
#include "core/world/model/CoreModels.h"
#include "engine/app/Composition.h"
#include "engine/prefab/TemplateComponents.h"

namespace velmora {
namespace {

using Components = GameComponentManager;

// What the lower parts of the core take from the launch's built-in data, which lies above them: read once it is set
// up, before the components start.
void WireBuiltinData() {
  Version::SetVersionHelper(std::make_unique<VersionHelper>());
  Utility::Zip::SetZipHelper(std::make_unique<ZipHelper>());
  GameComponentManager::GetComponent<ResourceComponent>()->Updatable =
      GameComponentManager::GetComponent<BuiltinDataComponent>()->GameConfig.Updatable;
  ColorDefine::SetSource([](const char* field) {
    std::string text;
    const auto builtin = GameComponentManager::GetComponent<BuiltinDataComponent>();
    if (builtin && builtin->ColorDefineFields) builtin->ColorDefineFields->Read(field, text);
    return text;
  });
}

void AddComponents() {
  TemplateComponents::Instance().Add<CommonEvents>("CommonEvents");
  RegisterCoreWidgets();

  // This is also the order of their updates.
  Components::AddComponent<BuiltinDataComponent>();
  Components::AddComponent<BaseComponent>();
  Components::AddComponent<DownloadComponent>();
  Components::AddComponent<EventComponent>();
  Components::AddComponent<FsmComponent>();
  Components::AddComponent<LocalizationComponent>();
  Components::AddComponent<ObjectPoolComponent>();
  Components::AddComponent<ResourceComponent>();
  Components::AddComponent<SceneComponent>();
  Components::AddComponent<SettingComponent>();
  Components::AddComponent<SoundComponent>();
  Components::AddComponent<WebRequestComponent>();
  Components::AddComponent<HotfixComponent>();
  Components::AddComponent<TimerComponent>();
  Components::AddComponent<CustomComponent>();
}

void Launch() {
  Components::StartComponent<LaunchComponent>().StartProcedure();
  GameCore::Hotfix().LoadHotfixAssembly();
}

void EnterGameLayer() {
  GameCore::Hotfix().GotoHotfix();
  if (const auto launch = Components::GetComponent<LaunchComponent>()) launch->Shutdown();
}

}  // namespace

void InstallCoreRoot() {
  ComposeEngine();
  ComposeCore({&AddComponents, &WireBuiltinData, &Launch, &EnterGameLayer});
  CLientCoreModelManager::ListModels(&ListCoreModels);
}

}  // namespace velmora
