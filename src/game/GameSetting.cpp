/*
 * Forwards reads and writes to the core's setting store. The user operations first turn the name
 * into a key of the current player, so they depend on PlayerIdentity at the moment of each call.
 */
#include "game/GameSetting.h"

#include "base/Log.h"
#include "core/framework/GameCore.h"
#include "core/services/SettingComponent.h"
#include "game/PlayerIdentity.h"

namespace velmora {

bool GameSetting::HasSetting(std::string_view settingName) { return GameCore::Setting().HasSetting(settingName); }

bool GameSetting::GetBool(std::string_view settingName) { return GameCore::Setting().GetBool(settingName); }

int GameSetting::GetInt(std::string_view settingName) { return GameCore::Setting().GetInt(settingName); }

std::string GameSetting::GetString(std::string_view settingName) { return GameCore::Setting().GetString(settingName); }

void GameSetting::SetBool(std::string_view settingName, bool value) {
  // The exception stops here, so the caller cannot tell that the value was not stored.
  try {
    GameCore::Setting().SetBool(settingName, value);
  } catch (const std::exception&) {
    Log::Error("可能是PlatformSDK 回掉函数调用此处问题!");
  }
}

void GameSetting::SetInt(std::string_view settingName, int value) { GameCore::Setting().SetInt(settingName, value); }

void GameSetting::SetString(std::string_view settingName, std::string_view value) {
  GameCore::Setting().SetString(settingName, value);
}

bool GameSetting::GetUserBool(std::string_view settingName) { return GetBool(GetUserKey(settingName)); }

std::string GameSetting::GetUserString(std::string_view settingName, std::string_view defaultValue) {
  return GameCore::Setting().GetString(GetUserKey(settingName), defaultValue);
}

void GameSetting::SetUserBool(std::string_view settingName, bool value) {
  // Goes straight to the store, not through SetBool, so an exception from it reaches the caller.
  GameCore::Setting().SetBool(GetUserKey(settingName), value);
}

void GameSetting::SetUserString(std::string_view settingName, std::string_view value) {
  SetString(GetUserKey(settingName), value);
}

std::string GameSetting::GetUserKey(std::string_view key) {
  const auto player = PlayerIdentity::Current();
  // Player 42 and "SettingSound" give "42_SettingSound". Without a player the bare name is used,
  // so what was written then is not found under the player's key later. The server is not part of
  // the key: one user id shares its values across servers.
  return player ? Format("{0}_{1}", player->UserId, key) : std::string(key);
}

void GameSetting::Save() { GameCore::Setting().Save(); }

}  // namespace velmora
