#pragma once

#include <string>
#include <string_view>

#include "core/framework/ClientCoreComponent.h"
#include "core/framework/JsonUtility.h"

namespace velmora {

// Values that survive a restart. An empty name throws.
class SettingComponent : public ClientCoreComponent {
 public:
  // False when the store could not be written.
  bool Save();

  bool HasSetting(std::string_view name) const;
  void RemoveSetting(std::string_view name);
  void RemoveAllSettings();

  // A flag is the integer 1 or 0.
  bool GetBool(std::string_view name, bool defaultValue = false) const { return GetInt(name, defaultValue) != 0; }
  void SetBool(std::string_view name, bool value) { SetInt(name, value); }

  int GetInt(std::string_view name, int defaultValue = 0) const;
  void SetInt(std::string_view name, int value);
  // Keeps the larger of the stored value and this one.
  void SetMaxInt(std::string_view name, int value);

  float GetFloat(std::string_view name, float defaultValue = 0) const;
  void SetFloat(std::string_view name, float value);

  std::string GetString(std::string_view name, std::string_view defaultValue = "") const;
  void SetString(std::string_view name, std::string_view value);

  // As JSON text; see JsonUtility.h.
  template <class T>
  T GetObject(std::string_view name, T defaultValue = {}) const {
    return HasSetting(name) ? Utility::Json::ToObject<T>(GetString(name)) : std::move(defaultValue);
  }
  template <class T>
  void SetObject(std::string_view name, const T& value) {
    SetString(name, Utility::Json::ToJson(value));
  }
};

}  // namespace velmora
