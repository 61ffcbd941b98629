#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/framework/GameCore.h"
#include "core/framework/GameModuleManager.h"
#include "core/resources/ResourceCallbacks.h"
#include "core/services/sound/SoundEvents.h"
#include "core/services/sound/SoundGroup.h"
#include "engine/audio/AudioMixer.h"

namespace velmora {

// The built-in groups, each with one voice. A group has the name of its enumerator.
VELMORA_ENUM(SoundGroupType, BgMusic, SkillEffect, AddOrRemoveEntity, UI, MonsterSkillEffect);

struct PlaySoundOptions {
  int LoadPriority = 0;
  PlaySoundParams Params;
  Vector3 WorldPosition;
  velmora::UserData UserData;
};

// Loads sounds and plays them in groups. A request gets its serial id at once and ends in one of the events of
// SoundEvents.h, unless it is stopped while it loads.
class SoundManager : public ClientCoreModule {
 public:
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  // False when the name is taken.
  bool AddSoundGroup(const std::string& name, const SoundGroupSettings& settings = {});
  Ptr<SoundGroup> GetSoundGroup(std::string_view name) const;
  Ptr<SoundGroup> GetSoundGroup(SoundGroupType type) const { return GetSoundGroup(EnumName(type)); }
  bool HasSoundGroup(std::string_view name) const { return static_cast<bool>(GetSoundGroup(name)); }
  const std::vector<Ref<SoundGroup>>& GetAllSoundGroups() const { return m_SoundGroups; }
  int SoundGroupCount() const { return static_cast<int>(m_SoundGroups.size()); }

  int PlaySound(const std::string& assetName, const std::string& groupName, const PlaySoundOptions& options = {});
  int PlaySound(const std::string& assetName, SoundGroupType group, const PlaySoundOptions& options = {}) {
    return PlaySound(assetName, EnumName(group), options);
  }

  bool IsLoadingSound(int serialId) const { return m_SoundsBeingLoaded.contains(serialId); }
  std::vector<int> GetAllLoadingSoundSerialIds() const;

  // False when the sound is not loading and no agent remembers it.
  bool StopSound(int serialId, float fadeOutSeconds = Constant::Sound::DefaultFadeOutSeconds);
  void StopAllLoadedSounds(float fadeOutSeconds = Constant::Sound::DefaultFadeOutSeconds);
  void StopAllLoadingSounds();
  // These two throw when no agent has the sound.
  void PauseSound(int serialId, float fadeOutSeconds = Constant::Sound::DefaultFadeOutSeconds);
  void ResumeSound(int serialId, float fadeInSeconds = Constant::Sound::DefaultFadeInSeconds);

  // Which results reach the bus.
  bool EnablePlaySoundSuccessEvent = true;
  bool EnablePlaySoundFailureEvent = true;
  bool EnablePlaySoundUpdateEvent = false;
  bool EnablePlaySoundDependencyAssetEvent = false;

  // Groups added from now on are heard through "Master/{group}", and their agents through "Master/{group}/{index}",
  // where the mixer has such groups; "Master" otherwise.
  void SetAudioMixer(Ref<velmora::AudioMixer> mixer) { m_AudioMixer = std::move(mixer); }
  const Ref<velmora::AudioMixer>& AudioMixer() const { return m_AudioMixer; }

 private:
  struct PlaySoundInfo {
    int SerialId;
    std::string AssetName;
    std::string GroupName;
    PlaySoundOptions Options;
    bool IsStopped = false;
  };

  void OnLoaded(const std::string& assetName, const Ref<Asset>& asset, float duration, const UserData& serialId);
  void OnLoadFailed(const std::string& assetName, LoadResourceStatus status, const std::string& error,
                    const UserData& serialId);
  void OnLoadUpdate(const std::string& assetName, float progress, const UserData& serialId) const;
  void OnLoadDependencyAsset(const std::string& assetName, const std::string& dependencyAssetName, int loadedCount,
                             int totalCount, const UserData& serialId) const;
  void RouteToMixer(SoundGroup& group) const;
  void ReportFailure(const PlaySoundInfo& info, PlaySoundErrorCode code, std::string message) const;
  Ptr<SoundAgent> FindAgent(int serialId) const;
  SoundAgent& RequireAgent(int serialId) const;

  std::vector<Ref<SoundGroup>> m_SoundGroups;
  std::map<int, PlaySoundInfo> m_SoundsBeingLoaded;
  int m_Serial = 0;
  Ref<velmora::AudioMixer> m_AudioMixer;
};

class SoundComponent : public ModuleComponent<SoundManager> {
 public:
  // Adds the built-in groups, muted as the player has set them.
  void Init() override;
};

}  // namespace velmora
