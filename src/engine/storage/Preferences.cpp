#include "engine/storage/Preferences.h"

#include <nlohmann/json.hpp>

#include "base/AppStatic.h"
#include "base/Files.h"
#include "base/Log.h"
#include "engine/storage/StoragePaths.h"

namespace velmora {

Preferences& Preferences::Instance() { return AppStatic<Preferences>(); }

Preferences::Preferences() {
  const auto& folder = StoragePaths::Instance().Persistent;
  if (folder.empty()) return;
  m_File = folder / "preferences.json";
  const auto text = ReadFile(m_File);
  if (!text) return;

  const auto stored = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!stored.is_object()) {
    Log::Warning("{0} is damaged; the settings start afresh.", m_File);
    return;
  }
  for (const auto& [key, value] : stored.items()) {
    if (value.is_number_integer()) m_Values[key] = value.get<int>();
    if (value.is_number_float()) m_Values[key] = value.get<float>();
    if (value.is_string()) m_Values[key] = value.get<std::string>();
  }
}

bool Preferences::Save() {
  if (!m_HasChanged || m_File.empty()) return true;
  auto stored = nlohmann::json::object();
  for (const auto& entry : m_Values) std::visit([&](const auto& value) { stored[entry.first] = value; }, entry.second);
  m_HasChanged = !WriteFileAtomically(m_File, stored.dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
  if (m_HasChanged) Log::Error("Cannot write {0}.", m_File);
  return !m_HasChanged;
}

void Preferences::DeleteKey(std::string_view key) { m_HasChanged |= m_Values.erase(std::string(key)) > 0; }

void Preferences::DeleteAll() {
  m_Values.clear();
  m_HasChanged = true;
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
  const auto found = m_Values.find(key);
  const T* value = found == m_Values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

int Preferences::GetInt(std::string_view key, int fallback) const { return Get(key, fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) const { return Get(key, fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  return Get(key, std::string(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
  m_Values[std::string(key)] = std::move(value);
  m_HasChanged = true;
}

}  // namespace velmora
