#pragma once

#include <optional>

#include "base/DateTime.h"
#include "base/Delegate.h"
#include "core/services/sound/PlaySoundParams.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Math.h"

namespace velmora {

class SoundGroup;

// One voice of a group. It holds its sound's asset until the sound has ended or another takes its place.
class SoundAgent : public Trackable {
 public:
  using ReleaseAsset = Delegate<void(const Ref<Asset>&)>;

  SoundAgent(const SoundGroup& group, ReleaseAsset release) : m_SoundGroup(group), m_Release(std::move(release)) {}

  // Takes over the asset and plays it.
  void Play(int serialId, Ref<AudioClip> clip, const PlaySoundParams& params);
  void Stop(float fadeOutSeconds = Constant::Sound::DefaultFadeOutSeconds);
  void Pause(float fadeOutSeconds = Constant::Sound::DefaultFadeOutSeconds);
  void Resume(float fadeInSeconds = Constant::Sound::DefaultFadeInSeconds);
  // Falls silent and gives the asset back.
  void Reset();
  // Fades run on game time.
  void Update(float elapseSeconds);

  // Of the request that it plays, or played last.
  std::optional<int> SerialId() const { return m_SerialId; }
  bool IsPlaying() const { return m_Source.IsPlaying(); }
  DateTime SetSoundAssetTime() const { return m_SetSoundAssetTime; }
  const AudioSource& Source() const { return m_Source; }

  const PlaySoundParams& Params() const { return m_Params; }
  // Within the group, higher replaces lower. The source keeps it the other way round, in the device's order.
  int Priority() const { return AudioSource::MiddlePriority - m_Source.Priority; }
  // Changes the sound while it plays. The start time and the fade-in are not looked at.
  void SetParams(const PlaySoundParams& params);
  void SetTime(float seconds) { m_Source.SetTime(seconds); }

  // As heard: with the group's setting, and the fade.
  bool Mute() const { return m_Source.Mute; }
  float Volume() const { return m_Source.Volume; }
  void RefreshMuteAndVolume();
  void SetOutputAudioMixerGroup(Handle<AudioMixerGroup> group) { m_Source.OutputAudioMixerGroup = group; }

  // Where the sound is heard from.
  const Vector3& WorldPosition() const { return m_WorldPosition; }
  void SetWorldPosition(const Vector3& position) { m_WorldPosition = position; }

 private:
  enum class AfterFade { Play, Pause, Stop };

  struct Fade {
    float From;
    float Duration;
    AfterFade Then;
    float Elapsed = 0;
  };

  void StartFade(float seconds, AfterFade then);
  void AdvanceFade(float seconds);

  const SoundGroup& m_SoundGroup;
  ReleaseAsset m_Release;
  AudioSource m_Source;
  PlaySoundParams m_Params;
  std::optional<int> m_SerialId;
  DateTime m_SetSoundAssetTime;
  std::optional<Fade> m_Fade;
  float m_FadeLevel = 1;
  bool m_IsPaused = false;
  Vector3 m_WorldPosition;
};

}  // namespace velmora
