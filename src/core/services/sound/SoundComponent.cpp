/*
 * Turns play requests into playing voices. PlaySound hands out a serial id, records the request
 * under it and starts a load that carries the id. The load's callbacks find the record by that id,
 * and OnLoaded takes it out, has the group choose an agent and hands over the clip. From then on
 * the sound is reached by searching the agents for the id. An asset that arrives but is not played
 * is given back by OnLoaded, and a played one by its agent.
 */
#include "core/services/sound/SoundComponent.h"

#include "base/Containers.h"
#include "base/Log.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/SettingComponent.h"

namespace velmora {
namespace {

// Groups pass this to their agents as the release callback; OnLoaded calls it directly for an
// asset that no agent takes.
void ReleaseSoundAsset(const Ref<Asset>& asset) { GameCore::Resource().UnloadAsset(asset); }

}  // namespace

void SoundComponent::Init() {
  const bool soundIsOn = GameCore::Setting().GetBool(Constant::Setting::SETTING_SOUND, true);
  const bool musicIsOn = GameCore::Setting().GetBool(Constant::Setting::SETTING_BG_MUSIC, true);
  for (const SoundGroupType type : EnumValues<SoundGroupType>()) {
    // With sound on and music off, only BgMusic starts muted; with sound off, every group does.
    const bool mute = !soundIsOn || (type == SoundGroupType::BgMusic && !musicIsOn);
    if (!AddSoundGroup(EnumName(type), {.Mute = mute})) Log::Warning("Add sound group '{0}' failure.", type);
  }
}

void SoundManager::Update(float elapseSeconds, float) {
  for (const auto& group : m_SoundGroups) {
    for (const auto& agent : group->Agents()) agent->Update(elapseSeconds);
  }
}

void SoundManager::Shutdown() {
  StopAllLoadedSounds();
  m_SoundGroups.clear();
  // A load that ends after this finds no record, so OnLoaded just gives its asset back.
  m_SoundsBeingLoaded.clear();
}

bool SoundManager::AddSoundGroup(const std::string& name, const SoundGroupSettings& settings) {
  // An empty name does not give false: the lookup throws.
  if (HasSoundGroup(name)) return false;
  m_SoundGroups.push_back(MakeRef<SoundGroup>(name, settings, &ReleaseSoundAsset));
  if (m_AudioMixer) RouteToMixer(*m_SoundGroups.back());
  return true;
}

// Each path takes the first match. The only agent of group "UI" gets "Master/UI/0" if the mixer
// has it, else "Master/UI", else "Master", and no mixer group if even that is missing.
void SoundManager::RouteToMixer(SoundGroup& group) const {
  const auto first = [this](const std::string& path) -> Ptr<AudioMixerGroup> {
    const auto groups = m_AudioMixer->FindMatchingGroups(path);
    return groups.empty() ? nullptr : groups.front().Get();
  };
  Ptr<AudioMixerGroup> groupOutput = first(Format("Master/{0}", group.Name()));
  if (!groupOutput) groupOutput = first("Master");
  for (int i = 0; i < group.SoundAgentCount(); ++i) {
    const Ptr<AudioMixerGroup> agentOutput = first(Format("Master/{0}/{1}", group.Name(), i));
    group.Agents()[i]->SetOutputAudioMixerGroup(agentOutput ? agentOutput : groupOutput);
  }
}

// An unknown name gives an empty pointer, but an empty name throws.
Ptr<SoundGroup> SoundManager::GetSoundGroup(std::string_view name) const {
  if (name.empty()) throw ClientCoreException("Sound group name is invalid.");
  const auto found = FindIf(m_SoundGroups, [name](const auto& group) { return group->Name() == name; });
  return found ? found->Get() : nullptr;
}

int SoundManager::PlaySound(const std::string& assetName, const std::string& groupName,
                            const PlaySoundOptions& options) {
  // Looked up before the serial id is taken, so an empty group name throws without using one up.
  const Ptr<SoundGroup> group = GetSoundGroup(groupName);
  // A request that fails right here uses up an id too, because the failure event has to carry one
  // and the caller still gets it back.
  const PlaySoundInfo info{m_Serial++, assetName, groupName, options};
  if (!group) {
    ReportFailure(info, PlaySoundErrorCode::SoundGroupNotExist, Format("Sound group '{0}' is not exist.", groupName));
  } else if (group->SoundAgentCount() == 0) {
    ReportFailure(info, PlaySoundErrorCode::SoundGroupHasNoAgent,
                  Format("Sound group '{0}' is have no sound agent.", groupName));
  } else {
    // Recorded before the load starts, so that a callback made from within LoadAsset already finds
    // the request.
    m_SoundsBeingLoaded.emplace(info.SerialId, info);
    const LoadAssetCallbacks callbacks{{this, &SoundManager::OnLoaded},
                                       {this, &SoundManager::OnLoadFailed},
                                       {this, &SoundManager::OnLoadUpdate},
                                       {this, &SoundManager::OnLoadDependencyAsset}};
    GameCore::Resource().LoadAsset(assetName, callbacks, options.LoadPriority, info.SerialId);
  }
  return info.SerialId;
}

void SoundManager::OnLoaded(const std::string& assetName, const Ref<Asset>& asset, float duration,
                            const UserData& serialId) {
  // Taking the record out first means that the id no longer counts as loading, whichever way the
  // rest goes.
  const auto request = m_SoundsBeingLoaded.extract(serialId.Get<int>());
  // A sound stopped during its load ends here, without an event.
  if (!request || request.mapped().IsStopped) return ReleaseSoundAsset(asset);

  const PlaySoundInfo& info = request.mapped();
  // The group needs no check: PlaySound saw it before recording the request, and groups go away
  // only in Shutdown, which drops the records too.
  const Ref<SoundAgent> agent = GetSoundGroup(info.GroupName)->ChooseAgent(info.Options.Params.Priority);
  const Ref<AudioClip> clip = asset.As<AudioClip>();
  // No agent means that every voice is busy with a sound that may not be replaced. No clip means
  // that the asset is of another kind. When both are missing, the low priority is what gets
  // reported.
  if (!agent || !clip) {
    ReleaseSoundAsset(asset);
    const auto code = agent ? PlaySoundErrorCode::SetSoundAssetFailure : PlaySoundErrorCode::IgnoredDueToLowPriority;
    return ReportFailure(info, code, Format("Sound group '{0}' play sound '{1}' failure.", info.GroupName, assetName));
  }
  agent->Play(info.SerialId, clip, info.Options.Params);
  // Has to follow Play, whose Reset sets the position back to zero.
  agent->SetWorldPosition(info.Options.WorldPosition);
  if (EnablePlaySoundSuccessEvent)
    PlaySoundSuccessEventArgs::Fire(info.SerialId, assetName, agent, duration, info.Options.UserData);
}

void SoundManager::OnLoadFailed(const std::string& assetName, LoadResourceStatus status, const std::string& error,
                                const UserData& serialId) {
  const auto request = m_SoundsBeingLoaded.extract(serialId.Get<int>());
  if (!request) return;
  ReportFailure(
      request.mapped(), PlaySoundErrorCode::LoadAssetFailure,
      Format("Load sound failure, asset name '{0}', status '{1}', error message '{2}'.", assetName, status, error));
}

// Writes the log whether or not the event is enabled. Losing to a more important sound is an
// ordinary outcome, so it is logged as information and not as a warning.
void SoundManager::ReportFailure(const PlaySoundInfo& info, PlaySoundErrorCode code, std::string message) const {
  constexpr std::string_view kFailure =
      "Play sound failure, asset name '{0}', sound group name '{1}', error code '{2}', error message '{3}'.";
  if (code == PlaySoundErrorCode::IgnoredDueToLowPriority) {
    Log::Info(kFailure, info.AssetName, info.GroupName, code, message);
  } else {
    Log::Warning(kFailure, info.AssetName, info.GroupName, code, message);
  }
  if (!EnablePlaySoundFailureEvent) return;
  PlaySoundFailureEventArgs::Fire(info.SerialId, info.AssetName, info.GroupName, info.Options.Params, code,
                                  std::move(message), info.Options.UserData);
}

void SoundManager::OnLoadUpdate(const std::string& assetName, float progress, const UserData& serialId) const {
  // Only looks, where OnLoaded and OnLoadFailed extract: the record must stay until the load has
  // ended.
  const auto info = FindValue(m_SoundsBeingLoaded, serialId.Get<int>());
  if (!info || !EnablePlaySoundUpdateEvent) return;
  PlaySoundUpdateEventArgs::Fire(info->SerialId, assetName, info->GroupName, info->Options.Params, progress,
                                 info->Options.UserData);
}

void SoundManager::OnLoadDependencyAsset(const std::string& assetName, const std::string& dependencyAssetName,
                                         int loadedCount, int totalCount, const UserData& serialId) const {
  const auto info = FindValue(m_SoundsBeingLoaded, serialId.Get<int>());
  if (!info || !EnablePlaySoundDependencyAssetEvent) return;
  PlaySoundDependencyAssetEventArgs::Fire(info->SerialId, assetName, info->GroupName, info->Options.Params,
                                          dependencyAssetName, loadedCount, totalCount, info->Options.UserData);
}

// In ascending order, as the map is sorted by id. Requests already stopped are listed until their
// load ends.
std::vector<int> SoundManager::GetAllLoadingSoundSerialIds() const {
  std::vector<int> serialIds;
  for (const auto& [serialId, info] : m_SoundsBeingLoaded) serialIds.push_back(serialId);
  return serialIds;
}

// A load is not cancelled, only marked, and OnLoaded drops the asset when it comes; the fade time
// plays no part then. Otherwise the agent that holds the id fades out. An agent keeps its id until
// its next Play, so this can be true for a sound that has already ended.
bool SoundManager::StopSound(int serialId, float fadeOutSeconds) {
  if (const auto loading = FindValue(m_SoundsBeingLoaded, serialId)) {
    loading->IsStopped = true;
    return true;
  }
  const Ptr<SoundAgent> agent = FindAgent(serialId);
  if (agent) agent->Stop(fadeOutSeconds);
  return static_cast<bool>(agent);
}

void SoundManager::StopAllLoadedSounds(float fadeOutSeconds) {
  for (const auto& group : m_SoundGroups) group->StopAllLoadedSounds(fadeOutSeconds);
}

// Only sets the marks. The records stay, since OnLoaded needs them to tell that the sound is
// unwanted.
void SoundManager::StopAllLoadingSounds() {
  for (auto& [serialId, info] : m_SoundsBeingLoaded) info.IsStopped = true;
}

void SoundManager::PauseSound(int serialId, float fadeOutSeconds) { RequireAgent(serialId).Pause(fadeOutSeconds); }

void SoundManager::ResumeSound(int serialId, float fadeInSeconds) { RequireAgent(serialId).Resume(fadeInSeconds); }

Ptr<SoundAgent> SoundManager::FindAgent(int serialId) const {
  for (const auto& group : m_SoundGroups) {
    for (const auto& agent : group->Agents()) {
      // An agent that has never played has no id and matches no number.
      if (agent->SerialId() == serialId) return agent;
    }
  }
  return nullptr;
}

SoundAgent& SoundManager::RequireAgent(int serialId) const {
  const Ptr<SoundAgent> agent = FindAgent(serialId);
  if (!agent) throw ClientCoreException(Format("Can not find sound '{0}'.", serialId));
  return *agent;
}

}  // namespace velmora
