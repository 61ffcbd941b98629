#pragma once

#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace velmora {

// Plays one clip at a time. Its time runs on the frames' clock, so it behaves the same with and without a device.
class AudioSource : public Trackable {
 public:
  // From `Time()` on.
  void Play();
  void Pause() { m_IsPlaying = false; }
  void Stop();
  bool IsPlaying() const { return m_IsPlaying; }

  // In seconds from the start of the clip.
  float Time() const { return m_Time; }
  void SetTime(float seconds);

  Ref<AudioClip> Clip;
  float Volume = 1;
  float Pitch = 1;
  // From -1, left, to 1, right.
  float PanStereo = 0;
  bool Mute = false;
  bool Loop = false;
  // How the device ranks it: 0 first, 256 last, this middle for a source that nobody ranked.
  static constexpr int MiddlePriority = 128;
  int Priority = MiddlePriority;
  // Where it is heard through; straight to the device when empty.
  Handle<AudioMixerGroup> OutputAudioMixerGroup;

  // As the device plays it: with the mute switch and the mixer groups.
  float EffectiveVolume() const;

 private:
  friend class AudioDevice;
  void Advance(float seconds);

  bool m_IsPlaying = false;
  bool m_HasJumped = false;
  float m_Time = 0;
};

// Where the mixer's thread stands in one source's clip, and how loud it hears each side.
struct VoicePlace {
  double frame = 0;
  float step = 1;
  float left = 1;
  float right = 1;
  bool loop = false;
};

// Adds a voice's interleaved stereo samples into an interleaved stereo buffer, from its frame on at its step, and
// moves its frame on. A voice that does not loop adds nothing once it has run out.
void MixVoice(std::span<int16_t> stereo, std::span<const int16_t> samples, VoicePlace& voice);

// Mixes the playing sources. Until it is opened, or when the machine has no device, all is silent.
class AudioDevice {
 public:
  static AudioDevice& Instance();
  ~AudioDevice();

  void Open();
  // Once in every frame.
  void Update(float unscaledSeconds);

 private:
  friend class AudioSource;

  // What the mixer's thread knows of a source.
  struct Voice {
    const AudioSource* source = nullptr;
    std::shared_ptr<Mix_Chunk> samples;
    VoicePlace place;
  };

  void UpdateVoices();
  static const std::shared_ptr<Mix_Chunk>& Decode(AudioClip& clip);
  void Mix(std::span<int16_t> stereo);

  bool m_IsOpen = false;
  std::vector<Handle<AudioSource>> m_Playing;
  std::mutex m_VoicesMutex;
  std::vector<Voice> m_Voices;
};

}  // namespace velmora
