#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace velmora {

// Values that outlive the program, kept in one file of the persistent folder. They are read on first use and written
// by Save and at the end. A value of another kind counts as missing. A file that cannot be read is kept aside and the
// player told (docs/saving.md).
class Preferences {
 public:
  static Preferences& Instance();

  Preferences();
  ~Preferences() { Save(); }

  bool HasKey(std::string_view key) const { return m_Values.contains(key); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

  // False, with the old file kept, when it cannot be written: an error is logged and the player told, once until a save
  // goes through again.
  bool Save();

 private:
  using Value = std::variant<int, float, std::string>;

  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, Value value);
  void StartAfresh(std::string_view problem, std::string_view notice);
  // False for a value that no setting can hold.
  bool Keep(const std::string& key, const nlohmann::json& value);

  std::filesystem::path m_File;
  std::map<std::string, Value, std::less<>> m_Values;
  bool m_HasChanged = false;
};

}  // namespace velmora
