#pragma once

#include <string>
#include <vector>

#include "core/services/sound/SoundAgent.h"

namespace velmora {

struct SoundGroupSettings {
  bool AvoidBeingReplacedBySamePriority = false;
  bool Mute = false;
  float Volume = 1;
  int AgentCount = 1;
};

// A fixed number of voices under one mute switch and one volume.
class SoundGroup : public Trackable {
 public:
  SoundGroup(std::string name, const SoundGroupSettings& settings, const SoundAgent::ReleaseAsset& release);
  SoundGroup(const SoundGroup&) = delete;

  const std::string& Name() const { return m_Name; }
  const std::vector<Ref<SoundAgent>>& Agents() const { return m_SoundAgents; }
  int SoundAgentCount() const { return static_cast<int>(m_SoundAgents.size()); }

  bool Mute() const { return m_Mute; }
  void SetMute(bool mute);
  float Volume() const { return m_Volume; }
  void SetVolume(float volume);

  // A silent agent, or else the one whose sound matters least and is oldest. Empty when no sound may be replaced.
  Ref<SoundAgent> ChooseAgent(int priority) const;
  void StopAllLoadedSounds(float fadeOutSeconds = Constant::Sound::DefaultFadeOutSeconds);

  bool AvoidBeingReplacedBySamePriority;

 private:
  std::string m_Name;
  bool m_Mute;
  float m_Volume;
  std::vector<Ref<SoundAgent>> m_SoundAgents;
};

}  // namespace velmora
