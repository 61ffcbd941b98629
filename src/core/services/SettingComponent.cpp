/*
 * Reads and writes named settings straight through to the Preferences singleton and keeps no copy
 * of its own. Each call that takes a name has it checked before the store is touched. The setters
 * do not call Save; that is left to the caller.
 */
#include "core/services/SettingComponent.h"

#include <algorithm>

#include "engine/storage/Preferences.h"

namespace velmora {
namespace {

Preferences& Store() { return Preferences::Instance(); }

// Hands the name back so that the check can stand inside the argument list of a store call.
std::string_view Checked(std::string_view name) {
  if (name.empty()) throw ClientCoreException("Setting name is invalid.");
  return name;
}

}  // namespace

bool SettingComponent::Save() { return Store().Save(); }

bool SettingComponent::HasSetting(std::string_view name) const { return Store().HasKey(Checked(name)); }
void SettingComponent::RemoveSetting(std::string_view name) { Store().DeleteKey(Checked(name)); }
void SettingComponent::RemoveAllSettings() { Store().DeleteAll(); }

int SettingComponent::GetInt(std::string_view name, int defaultValue) const {
  return Store().GetInt(Checked(name), defaultValue);
}
void SettingComponent::SetInt(std::string_view name, int value) { Store().SetInt(Checked(name), value); }
// An unset name counts as 0: a value of -5 then stores 0, while 7 over a stored 4 stores 7.
void SettingComponent::SetMaxInt(std::string_view name, int value) { SetInt(name, std::max(GetInt(name), value)); }

float SettingComponent::GetFloat(std::string_view name, float defaultValue) const {
  return Store().GetFloat(Checked(name), defaultValue);
}
void SettingComponent::SetFloat(std::string_view name, float value) { Store().SetFloat(Checked(name), value); }

std::string SettingComponent::GetString(std::string_view name, std::string_view defaultValue) const {
  return Store().GetString(Checked(name), defaultValue);
}
void SettingComponent::SetString(std::string_view name, std::string_view value) {
  Store().SetString(Checked(name), value);
}

}  // namespace velmora
