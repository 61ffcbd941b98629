/*
 * Brings the core up in the order its parts need: content, dictionary, models, the player, and
 * then the scenes. Each wait steps the core until a condition holds, and a wait that fails throws,
 * so a test body never runs on a half-loaded world.
 */
#include "core/support/WorldFixture.h"

#include "core/framework/CLientCoreModelManager.h"
#include "core/framework/ClientCoreUserModel.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/localization/LocalizationComponent.h"
#include "core/world/events/WorldEvents.h"
#include "core/world/grid/WorldGrid.h"
#include "core/world/model/WorldObserver.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/scene/Time.h"
#include "support/Paths.h"

namespace velmora {

WorldFixture::WorldFixture() {
  AssetLibrary::Instance().MountBuiltin(BuildDir() / "content");
  // Shared with the callback, which keeps the flag alive even if the wait fails and the
  // constructor is left by the throw.
  const auto isReady = std::make_shared<bool>(false);
  GameCore::Resource().SetReadOnlyPath(BuildDir() / "content");
  GameCore::Resource().InitResources({this, [isReady] { *isReady = true; }});
  if (!StepUntil([&] { return *isReady; })) throw ClientCoreException("The content has not been packed.");

  GameCore::Localization().LoadDictionary("Default");
  CLientCoreModelManager::InitModels();
  const auto user = CLientCoreModelManager::Get<ClientCoreUserModel>();
  user->UserId = 1;
  user->Pos = kHome;
  user->WorldPos = WorldGrid::GridToWorld(kHome);

  // Answers each request for the building names at once, so whoever waits for them goes on without
  // a real load.
  m_Scope.Subscribe<WorldEvents::EABuildingNameResLoad>(this,
                                                        [] { WorldEvents::EABuildingNameLoadResComplete::Fire(); });
  // Set before LoadScenes, whose waits rely on the scenes being updated as the core steps.
  m_AfterCoreUpdate = [] { SceneManager::Update(Time::Delta()); };
  LoadScenes();
}

void WorldFixture::LoadScenes() {
  ClientCore::City::SetView(m_CityView);
  SceneManager::LoadData();
  if (!StepUntil(SceneManager::IsLoadDataComplete)) throw ClientCoreException("The scenes' data does not load.");
  SceneManager::LoadRes();
  if (!StepUntil(SceneManager::IsLoadResComplete)) throw ClientCoreException("The scenes' resources do not load.");
  SceneManager::Init();
  SceneManager::World().Observer().RefreshAoiGridInfo(30, 30, 10, 100, 70);
}

}  // namespace velmora
