/*
 * Declares the module that holds the game's channels, and the component that exposes it to the
 * framework. The manager shares ownership of each channel from its creation until it is destroyed
 * or the module shuts down, and drives it once per `Update`.
 */
#pragma once

#include <vector>

#include "core/framework/GameModuleManager.h"
#include "game/network/NetworkChannel.h"

namespace velmora {

// Owns the channels by name and updates them.
class NetworkManager : public ClientCoreModule {
 public:
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  NetworkChannel& CreateNetworkChannel(std::string name, Ref<INetworkChannelHelper> helper);
  // True when there was such a channel.
  bool DestroyNetworkChannel(std::string_view name);

  // Null when no channel has the name. The result shares ownership, so a kept one may be a channel
  // already shut down.
  Ref<NetworkChannel> GetNetworkChannel(std::string_view name) const;
  bool HasNetworkChannel(std::string_view name) const { return static_cast<bool>(GetNetworkChannel(name)); }
  // This is the live list: creating or destroying a channel while iterating over it invalidates
  // the iterators, so copy it first.
  const std::vector<Ref<NetworkChannel>>& GetAllNetworkChannels() const { return m_NetworkChannels; }
  int NetworkChannelCount() const { return static_cast<int>(m_NetworkChannels.size()); }

 private:
  std::vector<Ref<NetworkChannel>> m_NetworkChannels;
};

class NetworkComponent : public ModuleComponent<NetworkManager> {};

}  // namespace velmora
