#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace velmora {

struct BoundedRead;

// Values that outlive the program, kept in one file of the persistent folder. They are read on first use and written
// by Save and at the end. A value of another kind counts as missing. A file that cannot be read is kept aside and the
// player told (docs/saving.md). A save writes the keys that this client changed over the file as it is then, so that
// two clients on one folder keep each other's settings.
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
  std::string Merged(const BoundedRead& current) const;

  std::filesystem::path m_File;
  std::map<std::string, Value, std::less<>> m_Values;
  // The keys set or deleted since the last save.
  std::set<std::string, std::less<>> m_Changed;
  // Whether the save writes every value rather than the changes: the file was kept aside, or everything deleted.
  bool m_WritesAll = false;
};

}  // namespace velmora
