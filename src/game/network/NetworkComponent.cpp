/*
 * Keeps the channels in one list and finds them by walking it and comparing names.
 * `CreateNetworkChannel` keeps null helpers and duplicate names out, which the lookup and the
 * removal rely on. Removal and shutdown both take a channel off the list first and shut it down
 * afterwards, so the manager no longer offers a channel that is closing.
 */
#include "game/network/NetworkComponent.h"

#include "base/Containers.h"
#include "base/Format.h"
#include "core/framework/Snapshot.h"

namespace velmora {

// The first argument is ignored: heartbeats and deadlines run on real time, so a game that is
// slowed or paused still keeps its connection.
void NetworkManager::Update(float, float realElapseSeconds) {
  ForEachOfSnapshot(m_NetworkChannels, [&](const Ref<NetworkChannel>& channel) { channel->Update(realElapseSeconds); });
}

void NetworkManager::Shutdown() {
  // The exchange empties the member before the first `Shutdown` runs, so nothing called from there
  // finds a half-closed channel in the list.
  for (const Ref<NetworkChannel>& channel : std::exchange(m_NetworkChannels, {})) channel->Shutdown();
}

NetworkChannel& NetworkManager::CreateNetworkChannel(std::string name, Ref<INetworkChannelHelper> helper) {
  if (!helper) throw ClientCoreException("Network channel helper is invalid.");
  if (HasNetworkChannel(name)) throw ClientCoreException(Format("Already exist network channel '{0}'.", name));
  // The reference is to the channel, not to its slot in the vector, so it outlives later
  // insertions, though not necessarily `DestroyNetworkChannel`.
  return *m_NetworkChannels.emplace_back(MakeRef<NetworkChannel>(std::move(name), std::move(helper)));
}

bool NetworkManager::DestroyNetworkChannel(std::string_view name) {
  // Holding a reference keeps the channel alive between its removal and its `Shutdown`. An unknown
  // name gives null, which the list never contains, so the removal fails and the answer is false.
  const Ref<NetworkChannel> channel = GetNetworkChannel(name);
  if (!RemoveFirst(m_NetworkChannels, channel)) return false;
  channel->Shutdown();
  return true;
}

Ref<NetworkChannel> NetworkManager::GetNetworkChannel(std::string_view name) const {
  const auto found = FindIf(m_NetworkChannels, [name](const auto& channel) { return channel->Name() == name; });
  return found ? *found : nullptr;
}

}  // namespace velmora
