#pragma once

#include <optional>
#include <string_view>

#include "core/services/sound/SoundComponent.h"

namespace velmora {

// Sounds by their rows of the table Music, and the player's mute and volume settings.
class SoundExtension {
 public:
  // Fades out the music before it, even when the row is missing. The result is the sound's serial id.
  static std::optional<int> PlayMusic(int musicId, const UserData& userData = {});
  static std::optional<int> PlayBattleBackgroundMusic(int instanceId);
  static std::optional<int> PlaySoundEffects(int musicId, SoundGroupType group, const UserData& userData = {});

  // An unknown group counts as muted and silent. Changes are saved at once.
  static bool IsMuted(std::string_view groupName);
  static void Mute(std::string_view groupName, bool mute);
  static void Mute(SoundGroupType group, bool mute) { Mute(EnumName(group), mute); }
  static float GetVolume(std::string_view groupName);
  static void SetVolume(std::string_view groupName, float volume);
};

}  // namespace velmora
