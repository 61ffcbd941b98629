/*
 * Mixes playing clips itself and leaves decoding and output to SDL_mixer. Play puts a source on
 * the device's list, and Update drops those that have ended, rebuilds the voices from the rest and
 * then advances their clocks. The output callback runs on the audio thread and reads m_Voices,
 * which is why Mix and UpdateVoices take the same mutex. A source's own time decides when it ends,
 * while the voice's frame decides what is heard.
 */
#include "engine/audio/AudioSource.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "base/AppStatic.h"
#include "base/Containers.h"
#include "base/Log.h"
#include "base/Numeric.h"

namespace velmora {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;

}  // namespace

void AudioSource::Play() {
  if (!Clip) return;
  // The jump flag makes the next UpdateVoices start at m_Time, even if a voice from before a Stop
  // is still there.
  m_IsPlaying = m_HasJumped = true;
  auto& playing = AudioDevice::Instance().m_Playing;
  if (!Contains(playing, this)) playing.emplace_back(this);
}

void AudioSource::Stop() {
  // The source stays on the device's list until the next Update removes it.
  m_IsPlaying = false;
  m_Time = 0;
}

void AudioSource::SetTime(float seconds) {
  m_Time = std::max(seconds, 0.0f);
  m_HasJumped = true;
}

void AudioSource::Advance(float seconds) {
  if (!Clip) return Stop();
  m_Time += seconds * std::max(Pitch, 0.0f);
  if (m_Time < Clip->Length()) return;
  if (!Loop) return Stop();
  // At 2.5 seconds a looping clip of 2 seconds goes on from 0.5. A clip of no length is kept away
  // from fmod, which would give NaN.
  m_Time = Clip->Length() > 0 ? std::fmod(m_Time, Clip->Length()) : 0;
}

AudioDevice& AudioDevice::Instance() { return AppStatic<AudioDevice>(); }

AudioDevice::~AudioDevice() {
  if (!m_IsOpen) return;
  // The callback is unhooked first, so that it cannot run while the voices go, and they release
  // their chunks before the mixer closes.
  Mix_HookMusic(nullptr, nullptr);
  m_Voices.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Open() {
  if (m_IsOpen) return;
  constexpr int kExactlyThisFormat = 0;
  // With no changes of format allowed, SDL converts for the device, so Mix can count on 16-bit
  // stereo at kSampleRate.
  m_IsOpen = Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kChannels, kBufferFrames, nullptr, kExactlyThisFormat) == 0;
  if (!m_IsOpen) return Log::Info("There is no sound: {0}", Mix_GetError());
  // The library's own channels cannot change pitch or start in the middle of a clip, so it only decodes and outputs.
  const auto mix = [](void* device, Uint8* stream, int bytes) {
    static_cast<AudioDevice*>(device)->Mix({reinterpret_cast<int16_t*>(stream), bytes / sizeof(int16_t)});
  };
  Mix_HookMusic(mix, this);
}

float AudioSource::EffectiveVolume() const {
  if (Mute) return 0;
  const float volume = Clamp01(Volume);
  return OutputAudioMixerGroup ? volume * OutputAudioMixerGroup->EffectiveVolume() : volume;
}

void AudioDevice::Update(float unscaledSeconds) {
  // This comes first because UpdateVoices uses each source and its clip unchecked.
  std::erase_if(m_Playing,
                [](const Handle<AudioSource>& source) { return !source || !source->IsPlaying() || !source->Clip; });
  if (m_IsOpen) UpdateVoices();
  // Clocks advance without a device too, so sources still end on time.
  for (const auto& source : m_Playing) source->Advance(unscaledSeconds);
}

void AudioDevice::UpdateVoices() {
  std::vector<Voice> voices;
  for (const auto& source : m_Playing) {
    // A pan of 0.5 halves the left side and leaves the right at full volume; at 0 both are full.
    const float volume = source->EffectiveVolume();
    voices.push_back({.source = source.Get(),
                      .samples = Decode(*source->Clip),
                      .place = {.frame = static_cast<double>(source->Time()) * kSampleRate,
                                .step = std::max(source->Pitch, 0.0f),
                                .left = volume * Clamp01(1 - source->PanStereo),
                                .right = volume * Clamp01(1 + source->PanStereo),
                                .loop = source->Loop}});
  }

  // Decoding is done by now, so the callback waits only for the matching and the swap. Voice i
  // belongs to m_Playing[i], as the loop above skips none.
  const std::lock_guard lock(m_VoicesMutex);
  for (size_t i = 0; i < voices.size(); ++i) {
    // A voice that plays on keeps the mixer's own position; following the frames' clock would click.
    const auto old = std::ranges::find(m_Voices, voices[i].source, &Voice::source);
    // The exchange stands first so that the flag is cleared even when there is no old voice.
    if (!std::exchange(m_Playing[i]->m_HasJumped, false) && old != m_Voices.end()) {
      voices[i].place.frame = old->place.frame;
    }
  }
  m_Voices.swap(voices);
}

const std::shared_ptr<Mix_Chunk>& AudioDevice::Decode(AudioClip& clip) {
  if (!clip.m_File.empty()) {
    // Emptying m_File means that a clip is decoded once; one that failed stays silent without
    // another warning.
    const std::string file = std::exchange(clip.m_File, {});
    clip.m_Decoded = {Mix_LoadWAV_RW(SDL_RWFromConstMem(file.data(), CountOf(file)), SDL_TRUE), Mix_FreeChunk};
    if (!clip.m_Decoded) Log::Warning("Cannot play '{0}': {1}", clip.Name, Mix_GetError());
  }
  return clip.m_Decoded;
}

void MixVoice(std::span<int16_t> stereo, std::span<const int16_t> samples, VoicePlace& voice) {
  const auto frames = static_cast<double>(samples.size() / kChannels);
  for (size_t out = 0; out + 1 < stereo.size(); out += kChannels, voice.frame += voice.step) {
    // In a clip of 100 frames, 100.5 wraps to 0.5.
    if (voice.loop && frames > 0 && voice.frame >= frames) voice.frame = std::fmod(voice.frame, frames);
    // An empty clip stops here at once, before any sample is read.
    if (voice.frame >= frames) break;
    // The fraction is cut off, so a step of 1.5 plays frames 0, 1, 3 and 4.
    const size_t in = static_cast<size_t>(voice.frame) * kChannels;
    stereo[out] = Saturate<int16_t>(stereo[out] + samples[in] * voice.left);
    stereo[out + 1] = Saturate<int16_t>(stereo[out + 1] + samples[in + 1] * voice.right);
  }
}

void AudioDevice::Mix(std::span<int16_t> stereo) {
  const std::lock_guard lock(m_VoicesMutex);
  for (Voice& voice : m_Voices) {
    // A clip that could not be decoded still has a voice, but no samples.
    if (!voice.samples) continue;
    const std::span samples(reinterpret_cast<const int16_t*>(voice.samples->abuf),
                            voice.samples->alen / sizeof(int16_t));
    MixVoice(stereo, samples, voice.place);
  }
}

}  // namespace velmora
