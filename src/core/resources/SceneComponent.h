#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/framework/GameEventArgs.h"
#include "core/framework/GameModuleManager.h"
#include "core/resources/ResourceCallbacks.h"

namespace velmora {

struct LoadSceneSuccessEventArgs : GameEventArgs<LoadSceneSuccessEventArgs> {
  std::string SceneAssetName;
  float Duration = 0;
  velmora::UserData UserData;
};

struct LoadSceneFailureEventArgs : GameEventArgs<LoadSceneFailureEventArgs> {
  std::string SceneAssetName;
  std::string ErrorMessage;
  velmora::UserData UserData;
};

struct LoadSceneUpdateEventArgs : GameEventArgs<LoadSceneUpdateEventArgs> {
  std::string SceneAssetName;
  float Progress = 0;
  velmora::UserData UserData;
};

struct LoadSceneDependencyAssetEventArgs : GameEventArgs<LoadSceneDependencyAssetEventArgs> {
  std::string SceneAssetName;
  std::string DependencyAssetName;
  int LoadedCount = 0;
  int TotalCount = 0;
  velmora::UserData UserData;
};

struct UnloadSceneSuccessEventArgs : GameEventArgs<UnloadSceneSuccessEventArgs> {
  std::string SceneAssetName;
  velmora::UserData UserData;
};

struct UnloadSceneFailureEventArgs : GameEventArgs<UnloadSceneFailureEventArgs> {
  std::string SceneAssetName;
  velmora::UserData UserData;
};

// Loads scenes beside the start-up scene and unloads them, and reports both on the core bus. A scene asset is a
// template in a file with the extension `kSceneExtension`.
class SceneAssetManager : public ClientCoreModule {
 public:
  static constexpr std::string_view kSceneExtension = ".scene";

  // The name under which the engine knows the scene. Empty, and logged, for a name that cannot be a scene's.
  static std::string GetSceneName(const std::string& sceneAssetName);

  int Priority() const override { return 60; }
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  // Both throw when the scene is not in the state that they start from.
  void LoadScene(const std::string& sceneAssetName, int priority = 0, const UserData& userData = {});
  void UnloadScene(const std::string& sceneAssetName, const UserData& userData = {});

  bool SceneIsLoaded(const std::string& sceneAssetName) const;
  bool SceneIsLoading(const std::string& sceneAssetName) const;
  bool SceneIsUnloading(const std::string& sceneAssetName) const;
  // A scene counts as loaded until its unloading has ended.
  std::vector<std::string> GetLoadedSceneAssetNames() const { return m_LoadedSceneAssetNames; }
  std::vector<std::string> GetLoadingSceneAssetNames() const { return m_LoadingSceneAssetNames; }
  std::vector<std::string> GetUnloadingSceneAssetNames() const { return m_UnloadingSceneAssetNames; }

  // Which results reach the bus.
  bool EnableLoadSceneSuccessEvent = true;
  bool EnableLoadSceneFailureEvent = true;
  bool EnableLoadSceneUpdateEvent = true;
  bool EnableLoadSceneDependencyAssetEvent = true;
  bool EnableUnloadSceneSuccessEvent = true;
  bool EnableUnloadSceneFailureEvent = true;

 private:
  struct LoadedScene {
    Ref<Asset> SceneAsset;
    UserData UnloadUserData = {};
  };

  void RequireAtRest(const std::string& sceneAssetName) const;
  void OnLoadSuccess(const std::string& sceneAssetName, const Ref<Asset>& asset, float duration,
                     const UserData& userData);
  void OnLoadFailure(const std::string& sceneAssetName, LoadResourceStatus status, const std::string& errorMessage,
                     const UserData& userData);
  void FinishUnload(const std::string& sceneAssetName);

  std::vector<std::string> m_LoadedSceneAssetNames;
  std::vector<std::string> m_LoadingSceneAssetNames;
  std::vector<std::string> m_UnloadingSceneAssetNames;
  std::map<std::string, LoadedScene> m_Scenes;
};

class SceneComponent : public ModuleComponent<SceneAssetManager> {
 public:
  void Setup() override;
};

}  // namespace velmora
