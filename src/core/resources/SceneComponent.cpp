/*
 * Loads scene assets through the resource loader, puts their content into the engine's scene tree
 * and takes it out again. A name moves from the loading list to the loaded list, and stays there
 * while it is also listed as unloading. `UnloadScene` only notes the request; the next `Update`
 * carries it out. The entry in `m_Scenes` keeps the asset in use for as long as the scene is
 * loaded.
 */
#include "core/resources/SceneComponent.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "core/resources/ResourceComponent.h"
#include "core/resources/loading/ResourceLoader.h"
#include "engine/assets/AssetPackage.h"
#include "engine/prefab/Prefab.h"
#include "engine/scene/Scene.h"

namespace velmora {
namespace {

using Self = SceneAssetManager;

constexpr const char* kInvalidName = "Scene asset name is invalid.";

// An empty name throws here, so the state queries and both requests refuse it before anything
// changes.
bool IsListed(const std::vector<std::string>& names, const std::string& sceneAssetName) {
  if (sceneAssetName.empty()) throw ClientCoreException(kInvalidName);
  return Contains(names, sceneAssetName);
}

void Refuse(bool condition, const char* message, const std::string& sceneAssetName) {
  if (condition) throw ClientCoreException(Format(message, sceneAssetName));
}

}  // namespace

std::string SceneAssetManager::GetSceneName(const std::string& sceneAssetName) {
  if (sceneAssetName.empty()) {
    Log::Error(kInvalidName);
    return {};
  }
  // Without a slash, `npos` + 1 wraps to 0 and the whole name is kept. "Scenes/Battle.scene" gives
  // "Battle", a name without the extension stays as it is, and a bare ".scene" is returned whole,
  // not cut to nothing.
  const std::string fileName = sceneAssetName.substr(sceneAssetName.rfind('/') + 1);
  if (fileName.empty()) Log::Error("Scene asset name '{0}' is invalid.", sceneAssetName);
  const size_t extension = fileName.rfind(kSceneExtension);
  return extension == 0 ? fileName : fileName.substr(0, extension);
}

void SceneAssetManager::Update(float, float) {
  // The member is emptied first, so an unload requested by an event handler lands in the new list
  // and waits for the next update.
  for (const std::string& name : std::exchange(m_UnloadingSceneAssetNames, {})) FinishUnload(name);
}

void SceneAssetManager::Shutdown() {
  // Loops over a copy, as `FinishUnload` removes names from the member.
  for (const std::string& name : GetLoadedSceneAssetNames()) FinishUnload(name);
  m_LoadedSceneAssetNames.clear();
  m_LoadingSceneAssetNames.clear();
  m_UnloadingSceneAssetNames.clear();
  m_Scenes.clear();
}

bool SceneAssetManager::SceneIsLoaded(const std::string& sceneAssetName) const {
  return IsListed(m_LoadedSceneAssetNames, sceneAssetName);
}

bool SceneAssetManager::SceneIsLoading(const std::string& sceneAssetName) const {
  return IsListed(m_LoadingSceneAssetNames, sceneAssetName);
}

bool SceneAssetManager::SceneIsUnloading(const std::string& sceneAssetName) const {
  return IsListed(m_UnloadingSceneAssetNames, sceneAssetName);
}

// A scene being unloaded still counts as loaded, so both requests check this before
// `SceneIsLoaded` to give the fitting message.
void SceneAssetManager::RequireAtRest(const std::string& sceneAssetName) const {
  Refuse(SceneIsUnloading(sceneAssetName), "Scene asset '{0}' is being unloaded.", sceneAssetName);
  Refuse(SceneIsLoading(sceneAssetName), "Scene asset '{0}' is being loaded.", sceneAssetName);
}

void SceneAssetManager::LoadScene(const std::string& sceneAssetName, int priority, const UserData& userData) {
  RequireAtRest(sceneAssetName);
  Refuse(SceneIsLoaded(sceneAssetName), "Scene asset '{0}' is already loaded.", sceneAssetName);
  // Listed before the loader is called, so that a failure reported during the call can take the
  // name off again.
  m_LoadingSceneAssetNames.push_back(sceneAssetName);
  const auto onUpdate = [this](const std::string& name, float progress, const UserData& data) {
    if (EnableLoadSceneUpdateEvent) LoadSceneUpdateEventArgs::Fire(name, progress, data);
  };
  const auto onDependencyAsset = [this](const std::string& name, const std::string& dependencyAssetName,
                                        int loadedCount, int totalCount, const UserData& data) {
    if (EnableLoadSceneDependencyAssetEvent)
      LoadSceneDependencyAssetEventArgs::Fire(name, dependencyAssetName, loadedCount, totalCount, data);
  };
  const LoadAssetCallbacks callbacks{.Success = {this, &Self::OnLoadSuccess},
                                     .Failure = {this, &Self::OnLoadFailure},
                                     .Update = {this, onUpdate},
                                     .DependencyAsset = {this, onDependencyAsset}};
  GameCore::Resource().Loader().LoadScene(sceneAssetName, priority, callbacks, userData);
}

void SceneAssetManager::UnloadScene(const std::string& sceneAssetName, const UserData& userData) {
  RequireAtRest(sceneAssetName);
  Refuse(!SceneIsLoaded(sceneAssetName), "Scene asset '{0}' is not loaded yet.", sceneAssetName);
  m_UnloadingSceneAssetNames.push_back(sceneAssetName);
  // The entry exists, since it is written and erased together with the loaded name.
  m_Scenes.at(sceneAssetName).UnloadUserData = userData;
}

void SceneAssetManager::OnLoadSuccess(const std::string& sceneAssetName, const Ref<Asset>& asset, float duration,
                                      const UserData& userData) {
  const auto content = asset.As<Prefab>();
  // The load handed out a use of the asset. Content of another type will not become a scene, so
  // that use is given back before the failure is reported.
  if (!content) {
    GameCore::Resource().UnloadAsset(asset);
    OnLoadFailure(sceneAssetName, LoadResourceStatus::SceneAssetError,
                  Format("Can not load scene asset '{0}' from asset bundle.", GetSceneName(sceneAssetName)), userData);
    return;
  }
  RemoveFirst(m_LoadingSceneAssetNames, sceneAssetName);
  m_LoadedSceneAssetNames.push_back(sceneAssetName);
  m_Scenes[sceneAssetName] = {asset};

  SceneTree& tree = SceneTree::Instance();
  Scene& scene = tree.CreateScene(GetSceneName(sceneAssetName));
  // The new scene becomes active only if the start-up scene still is; a later one does not
  // displace an active loaded scene.
  if (&tree.Active() == &tree.Main()) tree.SetActive(scene);
  scene.Add(*content->Instantiate());
  if (EnableLoadSceneSuccessEvent) LoadSceneSuccessEventArgs::Fire(sceneAssetName, duration, userData);
}

void SceneAssetManager::OnLoadFailure(const std::string& sceneAssetName, LoadResourceStatus status,
                                      const std::string& errorMessage, const UserData& userData) {
  RemoveFirst(m_LoadingSceneAssetNames, sceneAssetName);
  const std::string message = Format("Load scene failure, scene asset name '{0}', status '{1}', error message '{2}'.",
                                     sceneAssetName, status, errorMessage);
  Log::Warning("Load scene failure, scene asset name '{0}', error message '{1}'.", sceneAssetName, message);
  if (EnableLoadSceneFailureEvent) LoadSceneFailureEventArgs::Fire(sceneAssetName, message, userData);
}

void SceneAssetManager::FinishUnload(const std::string& sceneAssetName) {
  // A copy, because the asset and the user data are needed after the entry is erased.
  const LoadedScene loaded = m_Scenes.at(sceneAssetName);
  const Handle<Scene> scene = SceneTree::Instance().FindScene(GetSceneName(sceneAssetName));
  // The entry and the loaded name are kept, so `UnloadScene` can be called for it again.
  if (!scene) {
    Log::Warning("Unload scene failure, scene asset name '{0}'.", sceneAssetName);
    if (EnableUnloadSceneFailureEvent) UnloadSceneFailureEventArgs::Fire(sceneAssetName, loaded.UnloadUserData);
    return;
  }
  SceneTree::Instance().Unload(*scene);
  m_Scenes.erase(sceneAssetName);
  RemoveFirst(m_LoadedSceneAssetNames, sceneAssetName);
  GameCore::Resource().UnloadAsset(loaded.SceneAsset);
  if (EnableUnloadSceneSuccessEvent) UnloadSceneSuccessEventArgs::Fire(sceneAssetName, loaded.UnloadUserData);
}

// Turns the text of a scene file into the `Prefab` that `OnLoadSuccess` expects.
void SceneComponent::Setup() {
  AssetKinds::Register(std::string(kSceneExtension),
                       [](const TextAsset& source) { return Prefab::FromText(source.Text(), source.Origin); });
}

}  // namespace velmora
