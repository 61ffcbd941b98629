/*
 * Plays sounds by table row and keeps the volume and mute state of sound groups in step with the
 * saved settings. PlayMusic builds on PlaySoundEffects and remembers one serial id for the whole
 * app, so that the next track can stop the last. The settings methods all go through FindGroup,
 * which warns about a bad name and returns null.
 */
#include "panels/helpers/SoundExtension.h"

#include "base/AppStatic.h"
#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/services/SettingComponent.h"
#include "data/TableMgr.h"
#include "data/rows/DRInstance.h"
#include "data/rows/DRMusic.h"

namespace velmora {
namespace {

// Used for both ends of a change of music: the old track fades out while the new one fades in.
constexpr float kFadeSeconds = 1;
constexpr int kVoicePriority = 64;
constexpr int kLoadPriority = 20;

struct CurrentMusic {
  std::optional<int> SerialId;
};

Ptr<SoundGroup> FindGroup(std::string_view name) {
  if (name.empty()) {
    Log::Warning("Sound group is invalid.");
    return nullptr;
  }
  const auto group = GameCore::Sound().GetSoundGroup(name);
  if (!group) Log::Warning("Sound group '{0}' is invalid.", name);
  return group;
}

}  // namespace

std::optional<int> SoundExtension::PlayMusic(int musicId, const UserData& userData) {
  // A reference to the shared id, so the assignment below updates it for the next call.
  std::optional<int>& current = AppStatic<CurrentMusic>().SerialId;
  if (current) GameCore::Sound().StopSound(*current, kFadeSeconds);
  // A missing row stores an empty id, so the next call doesn't try to stop the old track again.
  return current = PlaySoundEffects(musicId, SoundGroupType::BgMusic, userData);
}

std::optional<int> SoundExtension::PlayBattleBackgroundMusic(int instanceId) {
  const auto dungeon = TableMgr::GetDataRow<DRInstance>(instanceId);
  // An unknown instance leaves the current music playing, since PlayMusic is never reached.
  return dungeon ? PlayMusic(dungeon->Music) : std::nullopt;
}

std::optional<int> SoundExtension::PlaySoundEffects(int musicId, SoundGroupType group, const UserData& userData) {
  const auto music = TableMgr::FindDataRow<DRMusic>(musicId);
  if (!music) {
    Log::Warning("Can not load music '{0}' from data table.", musicId);
    return std::nullopt;
  }
  // Only a Loop value of exactly 1 repeats the sound; any other plays it once.
  const PlaySoundParams params{.Loop = music->Loop == 1,
                               .Priority = kVoicePriority,
                               .VolumeInSoundGroup = music->Volume,
                               .FadeInSeconds = kFadeSeconds,
                               .SpatialBlend = 1};
  return GameCore::Sound().PlaySound(
      AssetUtility::GetMusicAsset(music->MusicName), group,
      {.LoadPriority = kLoadPriority, .Params = params, .WorldPosition = {1, 1, 1}, .UserData = userData});
}

bool SoundExtension::IsMuted(std::string_view groupName) {
  const auto group = FindGroup(groupName);
  // The null test comes first and gives true, so an unknown group is never dereferenced.
  return !group || group->Mute();
}

void SoundExtension::Mute(std::string_view groupName, bool mute) {
  const auto group = FindGroup(groupName);
  if (!group) return;
  group->SetMute(mute);
  // The setting's key is made from the group's name, so each group is saved on its own. An unknown
  // group has returned above and writes nothing.
  GameCore::Setting().SetBool(Format(Constant::Setting::SoundGroupMuted, groupName), mute);
  GameCore::Setting().Save();
}

float SoundExtension::GetVolume(std::string_view groupName) {
  const auto group = FindGroup(groupName);
  return group ? group->Volume() : 0;
}

void SoundExtension::SetVolume(std::string_view groupName, float volume) {
  const auto group = FindGroup(groupName);
  if (!group) return;
  group->SetVolume(volume);
  GameCore::Setting().SetFloat(Format(Constant::Setting::SoundGroupVolume, groupName), volume);
  GameCore::Setting().Save();
}

}  // namespace velmora
