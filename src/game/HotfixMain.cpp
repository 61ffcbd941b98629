/*
 * Holds the game layer's shared state and starts and drives its network. StartNetwork must run
 * before the helper, the dispatcher or the channel is used, and Update then passes each frame's
 * time to the helper.
 */
#include "game/HotfixMain.h"

#include "base/AppStatic.h"
#include "base/Log.h"
#include "engine/scene/Time.h"
#include "game/network/HotFixNetworkHelper.h"
#include "game/network/NetworkComponent.h"
#include "game/network/VelmoraNetworkChannelHelper.h"

namespace velmora {
namespace {

constexpr const char* kChannelName = "myChannel";

struct LocatorState {
  Handle<BuildingEntryMgr> BuildingEntries;
  bool IsCanEscape = false;
};

}  // namespace

MessageDispatcher& HotfixMain::Dispatcher() { return NetHelper(); }

// Dereferences the lookup by name, so the channel must have been created under kChannelName.
NetworkChannel& HotfixMain::NetworkChannel() { return *NetWork().GetNetworkChannel(kChannelName); }

Handle<BuildingEntryMgr>& HotfixMain::BuildingEntryMgr() { return AppStatic<LocatorState>().BuildingEntries; }

bool HotfixMain::IsCanEscape() { return AppStatic<LocatorState>().IsCanEscape; }
void HotfixMain::SetIsCanEscape(bool canEscape) { AppStatic<LocatorState>().IsCanEscape = canEscape; }

void HotfixMain::StartNetwork() {
  // The helper comes first because the channel's own helper is built with a reference to it.
  auto& netHelper = Components::StartComponent<HotFixNetworkHelper>();
  auto& network = Components::StartComponent<NetworkComponent>();
  network.CreateNetworkChannel(kChannelName, MakeRef<VelmoraNetworkChannelHelper>(netHelper));
}

void HotfixMain::Update() {
  // An exception costs the rest of this frame's network update, but does not reach the frame loop.
  try {
    NetHelper().Update(Time::Delta());
  } catch (const std::exception& error) {
    Log::Error("{0}", error.what());
  }
}

}  // namespace velmora
