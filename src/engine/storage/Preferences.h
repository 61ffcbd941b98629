#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace velmora {

// Values that outlive the program, kept in one file of the persistent folder. They are read on first use and written
// by Save and at the end. A value of another kind counts as missing.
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

  // False, with the old file kept, when it cannot be written.
  bool Save();

 private:
  using Value = std::variant<int, float, std::string>;

  template <class T>
  T Get(std::string_view key, T fallback) const;
  void Set(std::string_view key, Value value);

  std::filesystem::path m_File;
  std::map<std::string, Value, std::less<>> m_Values;
  bool m_HasChanged = false;
};

}  // namespace velmora
