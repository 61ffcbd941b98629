/*
 * Loads config files and keeps their entries by name, each value ready in four forms. LoadConfig
 * starts a load, and the resource component answers through the callbacks, which parse the text or
 * report the failure. The name and the caller's data travel with the request, so the component
 * keeps no state for a running load. The Enable flags decide only whether events are fired, not
 * whether the work is done.
 */
#include "game/config/ConfigComponent.h"

#include "base/Log.h"
#include "base/Parse.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/Constant.h"
#include "core/framework/TextUtility.h"
#include "core/resources/ResourceComponent.h"
#include "engine/assets/TextAsset.h"

namespace velmora {
namespace {

// Columns count from 0, so in a line of a, Speed, b, 12 the name is Speed and the value is 12. The
// first and third columns are not read.
constexpr size_t kColumnCount = 4;
constexpr size_t kNameColumn = 1;
constexpr size_t kValueColumn = 3;

// Returns false in every case, so that a caller can warn and fail in one statement.
bool Refuse(LogPattern pattern, std::string_view subject) {
  Console::Write(Console::Kind::Warning, pattern, subject);
  return false;
}

// A form that the text does not fit becomes false or 0 and is no error: "abc" gives 0, 0 and the
// string "abc". A wrong value in a file therefore shows up only where it is read.
ConfigManager::ConfigData ParseValue(const std::string& text) {
  return {TryParse<bool>(text).value_or(false), TryParse<int>(text).value_or(0), TryParse<float>(text).value_or(0),
          text};
}

}  // namespace

// Points at the entry inside the map, so the result must not be kept beyond the entry's removal.
// An empty name throws, while an unknown one gives null.
Ptr<const ConfigManager::ConfigData> ConfigManager::Find(std::string_view name) const {
  if (name.empty()) throw ClientCoreException("Config name is invalid.");
  const auto found = m_ConfigDatas.find(name);
  return found == m_ConfigDatas.end() ? nullptr : &found->second;
}

bool ConfigManager::AddConfig(std::string_view name, ConfigData data) {
  // An existing entry is never overwritten: the first value of a name stands, and a second one
  // makes this return false.
  return !HasConfig(name) && m_ConfigDatas.emplace(name, std::move(data)).second;
}

// Stops at the first bad line. The entries added before it stay, and exceptions become a warning
// and false, so callers need only check the result.
bool ConfigManager::ParseConfig(std::string_view text) {
  try {
    // A byte order mark left in place would stick to the first line and hide its '#' from the test
    // below.
    for (const std::string& line : Utility::Text::SplitToLines(WithoutByteOrderMark(text))) {
      if (line.empty() || line.starts_with('#')) continue;
      const std::vector<std::string> columns = Split(line, '\t');
      // The count must match exactly, so a tab inside a value makes five columns and refuses the
      // text.
      if (columns.size() != kColumnCount) return Refuse("Can not parse config '{0}'.", text);
      const std::string& name = columns[kNameColumn];
      if (name.empty() || !AddConfig(name, ParseValue(columns[kValueColumn]))) {
        return Refuse("Can not add raw string with config name '{0}' which may be invalid or duplicate.", name);
      }
    }
    return true;
  } catch (const std::exception& error) {
    Console::Write(Console::Kind::Warning, "Can not parse config '{0}' with exception '{1}'.", text, error.what());
    return false;
  }
}

// Shared by the four getters below, where the member pointer picks the form to read. The default
// serves only for a missing name: asking for the int of "abc" with default 5 gives 0, not 5.
// Without a default, a missing name throws.
template <class T>
T ConfigManager::Get(std::string_view name, T ConfigData::*form, const std::optional<T>& defaultValue) const {
  if (const Ptr<const ConfigData> data = Find(name)) return *data.*form;
  if (!defaultValue) throw ClientCoreException(Format("Config name '{0}' is not exist.", name));
  return *defaultValue;
}

bool ConfigManager::GetBool(std::string_view name, std::optional<bool> defaultValue) const {
  return Get(name, &ConfigData::BoolValue, defaultValue);
}
int ConfigManager::GetInt(std::string_view name, std::optional<int> defaultValue) const {
  return Get(name, &ConfigData::IntValue, defaultValue);
}
float ConfigManager::GetFloat(std::string_view name, std::optional<float> defaultValue) const {
  return Get(name, &ConfigData::FloatValue, defaultValue);
}
std::string ConfigManager::GetString(std::string_view name, std::optional<std::string> defaultValue) const {
  return Get(name, &ConfigData::StringValue, defaultValue);
}

void ConfigComponent::LoadConfig(const std::string& configName, UserData userData) {
  LoadConfig(configName, AssetUtility::GetConfigAsset(configName), Constant::AssetPriority::ConfigAsset,
             std::move(userData));
}

void ConfigComponent::LoadConfig(const std::string& configName, const std::string& configAssetName, int priority,
                                 UserData userData) {
  // Only logged: no load starts and no failure event follows, so a caller that waits for one would
  // wait forever.
  if (configName.empty()) return Log::Error("Config name is invalid.");
  const LoadAssetCallbacks callbacks{{this, &ConfigComponent::OnLoaded},
                                     {this, &ConfigComponent::OnLoadFailed},
                                     {this, &ConfigComponent::OnLoadUpdate},
                                     {this, &ConfigComponent::OnDependencyLoaded}};
  // The info comes back to each callback as its user data, and the callbacks read it as
  // LoadConfigInfo, so the type must stay the same in both places.
  GameCore::Resource().LoadAsset(configAssetName, callbacks, priority, LoadConfigInfo{configName, std::move(userData)});
}

void ConfigComponent::OnLoaded(const std::string& assetName, const Ref<Asset>& asset, float duration,
                               const UserData& info) {
  const auto& load = info.Get<LoadConfigInfo>();
  const bool parsed = ParseAsset(load.ConfigName, asset);
  // The asset can go whether or not parsing worked, because the entries hold their own copies of
  // the text. It must come after ParseAsset, which still reads from the asset.
  GameCore::Resource().UnloadAsset(asset);
  if (parsed) {
    if (EnableLoadConfigSuccessEvent)
      LoadConfigSuccessEventArgs::Fire(load.ConfigName, assetName, duration, load.UserData);
  } else {
    ReportFailure(load, assetName, Format("Load config failure in helper, asset name '{0}'.", assetName));
  }
}

bool ConfigComponent::ParseAsset(const std::string& configName, const Ref<Asset>& asset) {
  const Ref<TextAsset> text = asset.As<TextAsset>();
  if (!text) return Refuse("Config asset '{0}' is invalid.", configName);
  // ParseConfig has already warned about the line or the exception; this second warning adds which
  // config it was.
  return ParseConfig(text->Text()) || Refuse("Config asset '{0}' parse failure.", configName);
}

void ConfigComponent::OnLoadFailed(const std::string& assetName, LoadResourceStatus status, const std::string& error,
                                   const UserData& info) {
  ReportFailure(
      info.Get<LoadConfigInfo>(), assetName,
      Format("Load config failure, asset name '{0}', status '{1}', error message '{2}'.", assetName, status, error));
}

void ConfigComponent::ReportFailure(const LoadConfigInfo& info, const std::string& assetName,
                                    const std::string& message) const {
  // The warning is written even when the failure event is switched off. Failed loads and failed
  // parses both end here, so listeners get one kind of event for either.
  Log::Warning("Load config failure, asset name '{0}', error message '{1}'.", assetName, message);
  if (EnableLoadConfigFailureEvent)
    LoadConfigFailureEventArgs::Fire(info.ConfigName, assetName, message, info.UserData);
}

void ConfigComponent::OnLoadUpdate(const std::string& assetName, float progress, const UserData& info) {
  if (!EnableLoadConfigUpdateEvent) return;
  const auto& load = info.Get<LoadConfigInfo>();
  LoadConfigUpdateEventArgs::Fire(load.ConfigName, assetName, progress, load.UserData);
}

void ConfigComponent::OnDependencyLoaded(const std::string& assetName, const std::string& dependencyAssetName,
                                         int loadedCount, int totalCount, const UserData& info) {
  if (!EnableLoadConfigDependencyAssetEvent) return;
  const auto& load = info.Get<LoadConfigInfo>();
  LoadConfigDependencyAssetEventArgs::Fire(load.ConfigName, assetName, dependencyAssetName, loadedCount, totalCount,
                                           load.UserData);
}

}  // namespace velmora
