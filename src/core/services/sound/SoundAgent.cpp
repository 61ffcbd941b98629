/*
 * Drives one audio source through play, pause, resume and stop, each of them a fade that Update
 * advances. The source's volume is the group's volume times the sound's own times the fade level,
 * so a change to any of the three has to end in RefreshMuteAndVolume. The clip is kept until
 * Reset, which Update calls once the source has gone quiet without being paused.
 */
#include "core/services/sound/SoundAgent.h"

#include "core/services/sound/SoundGroup.h"

namespace velmora {

void SoundAgent::Play(int serialId, Ref<AudioClip> clip, const PlaySoundParams& params) {
  Reset();
  m_SerialId = serialId;
  m_SetSoundAssetTime = Clock::Now();
  m_Source.Clip = std::move(clip);
  m_Source.SetTime(params.Time);
  // Set before SetParams computes the volume, so the fade-in starts from silence; Reset has left
  // the level at 1.
  m_FadeLevel = 0;
  SetParams(params);
  Resume(params.FadeInSeconds);
}

void SoundAgent::Stop(float fadeOutSeconds) { StartFade(fadeOutSeconds, AfterFade::Stop); }

void SoundAgent::Pause(float fadeOutSeconds) {
  if (IsPlaying()) StartFade(fadeOutSeconds, AfterFade::Pause);
}

void SoundAgent::Resume(float fadeInSeconds) {
  if (!m_Source.Clip) return;
  m_IsPaused = false;
  if (!IsPlaying()) m_Source.Play();
  StartFade(fadeInSeconds, AfterFade::Play);
}

void SoundAgent::Reset() {
  m_Source.Stop();
  // The serial id is not cleared, so an ended sound can still be found by it.
  if (m_Source.Clip) m_Release(std::exchange(m_Source.Clip, nullptr));
  m_SetSoundAssetTime = {};
  m_Fade.reset();
  m_FadeLevel = 1;
  m_IsPaused = false;
  m_WorldPosition = {};
  SetParams({});
}

void SoundAgent::Update(float elapseSeconds) {
  if (m_Fade) AdvanceFade(elapseSeconds);
  if (m_Source.Clip && !IsPlaying() && !m_IsPaused) Reset();
}

void SoundAgent::SetParams(const PlaySoundParams& params) {
  m_Params = params;
  m_Source.Loop = params.Loop;
  m_Source.Pitch = params.Pitch;
  m_Source.PanStereo = params.PanStereo;
  m_Source.Priority = AudioSource::MiddlePriority - params.Priority;
  RefreshMuteAndVolume();
}

void SoundAgent::RefreshMuteAndVolume() {
  m_Source.Mute = m_SoundGroup.Mute() || m_Params.MuteInSoundGroup;
  m_Source.Volume = m_SoundGroup.Volume() * m_Params.VolumeInSoundGroup * m_FadeLevel;
}

void SoundAgent::StartFade(float seconds, AfterFade then) {
  m_Fade = {.From = m_FadeLevel, .Duration = seconds, .Then = then};
  AdvanceFade(0);
}

// A fade from 1 to 0 over 2 seconds is at 0.75 after 0.5. A duration of 0 is over at once, before
// the division is reached.
void SoundAgent::AdvanceFade(float seconds) {
  m_Fade->Elapsed += seconds;
  const Fade fade = *m_Fade;
  const float target = fade.Then == AfterFade::Play ? 1 : 0;
  const bool isOver = fade.Elapsed >= fade.Duration;
  m_FadeLevel = isOver ? target : Lerp(fade.From, target, fade.Elapsed / fade.Duration);
  RefreshMuteAndVolume();
  if (!isOver) return;

  m_Fade.reset();
  m_IsPaused = fade.Then == AfterFade::Pause;
  if (m_IsPaused) m_Source.Pause();
  if (fade.Then == AfterFade::Stop) m_Source.Stop();
}

}  // namespace velmora
