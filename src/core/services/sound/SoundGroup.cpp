/*
 * Owns a fixed set of agents, which read their group's mute and volume, and picks one for each new
 * sound. The agents store the combined result in their sources, so both setters must have them
 * compute it again.
 */
#include "core/services/sound/SoundGroup.h"

namespace velmora {

SoundGroup::SoundGroup(std::string name, const SoundGroupSettings& settings, const SoundAgent::ReleaseAsset& release)
    : AvoidBeingReplacedBySamePriority(settings.AvoidBeingReplacedBySamePriority),
      m_Name(std::move(name)),
      m_Mute(settings.Mute),
      m_Volume(settings.Volume) {
  for (int i = 0; i < settings.AgentCount; ++i) m_SoundAgents.push_back(MakeRef<SoundAgent>(*this, release));
}

void SoundGroup::SetMute(bool mute) {
  m_Mute = mute;
  for (const auto& agent : m_SoundAgents) agent->RefreshMuteAndVolume();
}

void SoundGroup::SetVolume(float volume) {
  m_Volume = volume;
  for (const auto& agent : m_SoundAgents) agent->RefreshMuteAndVolume();
}

// With sounds of priority 0, 0 and 5 playing, a request of 3 gets the older 0. A request of 0 gets
// it too, but nothing if AvoidBeingReplacedBySamePriority is set.
Ref<SoundAgent> SoundGroup::ChooseAgent(int priority) const {
  // Pairs compare the priority first, and the start time only breaks ties.
  const auto rank = [](const SoundAgent& agent) { return std::pair(agent.Priority(), agent.SetSoundAssetTime()); };
  Ref<SoundAgent> candidate;
  for (const Ref<SoundAgent>& agent : m_SoundAgents) {
    if (!agent->IsPlaying()) return agent;
    const int playing = agent->Priority();
    const bool replaceable = playing < priority || (playing == priority && !AvoidBeingReplacedBySamePriority);
    if (replaceable && (!candidate || rank(*agent) < rank(*candidate))) candidate = agent;
  }
  return candidate;
}

void SoundGroup::StopAllLoadedSounds(float fadeOutSeconds) {
  for (const auto& agent : m_SoundAgents) agent->Stop(fadeOutSeconds);
}

}  // namespace velmora
