#pragma once

#include <string>
#include <string_view>

namespace velmora {

// Values that survive a restart. The "User" operations keep a separate value for each account on the device.
class GameSetting {
 public:
  static constexpr std::string_view SETTING_LANGUE = "SettingLangue";
  static constexpr std::string_view SETTING_BG_MUSIC = "SettingBgMusic";
  static constexpr std::string_view SETTING_SOUND = "SettingSound";
  static constexpr std::string_view ACCEPT_PRIVATE = "AcceptPrivate";
  static constexpr std::string_view SDK_LOGINED = "SDKLogined";
  static constexpr std::string_view CURRENCY_TYPE = "CurrencyType";

  static bool HasSetting(std::string_view settingName);

  static bool GetBool(std::string_view settingName);
  static int GetInt(std::string_view settingName);
  static std::string GetString(std::string_view settingName);
  // A failure of the store is logged, not thrown.
  static void SetBool(std::string_view settingName, bool value);
  static void SetInt(std::string_view settingName, int value);
  static void SetString(std::string_view settingName, std::string_view value);

  static bool GetUserBool(std::string_view settingName);
  static std::string GetUserString(std::string_view settingName, std::string_view defaultValue);
  static void SetUserBool(std::string_view settingName, bool value);
  static void SetUserString(std::string_view settingName, std::string_view value);
  static std::string GetUserKey(std::string_view key);

  // Writes the store now, instead of when the client quits.
  static void Save();
};

}  // namespace velmora
