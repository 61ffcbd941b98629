#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/framework/GameModuleManager.h"
#include "core/resources/ResourceCallbacks.h"
#include "game/HotfixGameEventArgs.h"
#include "game/HotfixMain.h"

namespace velmora {

struct LoadConfigSuccessEventArgs : HotfixGameEventArgs<LoadConfigSuccessEventArgs> {
  std::string ConfigName;
  std::string ConfigAssetName;
  float Duration = 0;
  velmora::UserData UserData;
};

struct LoadConfigFailureEventArgs : HotfixGameEventArgs<LoadConfigFailureEventArgs> {
  std::string ConfigName;
  std::string ConfigAssetName;
  std::string ErrorMessage;
  velmora::UserData UserData;
};

struct LoadConfigUpdateEventArgs : HotfixGameEventArgs<LoadConfigUpdateEventArgs> {
  std::string ConfigName;
  std::string ConfigAssetName;
  float Progress = 0;
  velmora::UserData UserData;
};

struct LoadConfigDependencyAssetEventArgs : HotfixGameEventArgs<LoadConfigDependencyAssetEventArgs> {
  std::string ConfigName;
  std::string ConfigAssetName;
  std::string DependencyAssetName;
  int LoadedCount = 0;
  int TotalCount = 0;
  velmora::UserData UserData;
};

// Named values, each readable as a flag, an integer, a number and a text at once. An empty name throws.
class ConfigManager : public ClientCoreModule {
 public:
  struct ConfigData {
    bool BoolValue = false;
    int IntValue = 0;
    float FloatValue = 0;
    std::string StringValue;
  };

  int ConfigCount() const { return static_cast<int>(m_ConfigDatas.size()); }
  bool HasConfig(std::string_view name) const { return static_cast<bool>(Find(name)); }
  // False, with the first value kept, when the name is taken.
  bool AddConfig(std::string_view name, ConfigData data);
  bool AddConfig(std::string_view name, bool boolValue, int intValue, float floatValue, std::string stringValue) {
    return AddConfig(name, {boolValue, intValue, floatValue, std::move(stringValue)});
  }
  void RemoveConfig(std::string_view name) { m_ConfigDatas.erase(std::string(name)); }
  void RemoveAllConfigs() { m_ConfigDatas.clear(); }

  // Lines of four tab-separated columns, of which the second is the name and the fourth the value; "#" starts a
  // comment line. It stops at the first bad line and keeps the entries before it.
  bool ParseConfig(std::string_view text);

  // Without a default, a missing name throws.
  bool GetBool(std::string_view name, std::optional<bool> defaultValue = {}) const;
  int GetInt(std::string_view name, std::optional<int> defaultValue = {}) const;
  float GetFloat(std::string_view name, std::optional<float> defaultValue = {}) const;
  std::string GetString(std::string_view name, std::optional<std::string> defaultValue = {}) const;

 private:
  Ptr<const ConfigData> Find(std::string_view name) const;
  template <class T>
  T Get(std::string_view name, T ConfigData::*form, const std::optional<T>& defaultValue) const;

  std::map<std::string, ConfigData, std::less<>> m_ConfigDatas;
};

// Loads configuration texts into the manager. A load ends in a success or a failure, each reported unless switched
// off; progress and dependencies are reported only when switched on.
class ConfigComponent : public ModuleComponent<ConfigManager> {
 public:
  // From the folder of the configuration texts.
  void LoadConfig(const std::string& configName, UserData userData = {});
  void LoadConfig(const std::string& configName, const std::string& configAssetName, int priority,
                  UserData userData = {});

  bool EnableLoadConfigSuccessEvent = true;
  bool EnableLoadConfigFailureEvent = true;
  bool EnableLoadConfigUpdateEvent = false;
  bool EnableLoadConfigDependencyAssetEvent = false;

 private:
  struct LoadConfigInfo {
    std::string ConfigName;
    velmora::UserData UserData;
  };

  void OnLoaded(const std::string& assetName, const Ref<Asset>& asset, float duration, const UserData& info);
  void OnLoadFailed(const std::string& assetName, LoadResourceStatus status, const std::string& error,
                    const UserData& info);
  void OnLoadUpdate(const std::string& assetName, float progress, const UserData& info);
  void OnDependencyLoaded(const std::string& assetName, const std::string& dependencyAssetName, int loadedCount,
                          int totalCount, const UserData& info);
  bool ParseAsset(const std::string& configName, const Ref<Asset>& asset);
  void ReportFailure(const LoadConfigInfo& info, const std::string& assetName, const std::string& message) const;
};

}  // namespace velmora
