#pragma once

#include "core/framework/GameComponentManager.h"

namespace velmora {

class BuildingEntryMgr;
class ConfigComponent;
class DataTableComponent;
class HotFixNetworkHelper;
class HotfixEventComponent;
class HotfixObjectPoolComponent;
class MessageDispatcher;
class NetworkChannel;
class NetworkComponent;
class PlayerDataComponent;
class ProcedureComponent;
class SDKComponent;
class UIComponent;

// The services of the game layer. An accessor throws until the game layer's start (`StartHotfixMain`, in app/) has
// added its component. Include the header of the service that you use.
class HotfixMain {
  using Components = GameComponentManager;

 public:
  static HotfixEventComponent& Event() { return Components::Require<HotfixEventComponent>("Event"); }
  static ConfigComponent& Config() { return Components::Require<ConfigComponent>("Config"); }
  static HotfixObjectPoolComponent& HotfixObjectPool() {
    return Components::Require<HotfixObjectPoolComponent>("Object pool");
  }
  static UIComponent& UI() { return Components::Require<UIComponent>("UI"); }
  static NetworkComponent& NetWork() { return Components::Require<NetworkComponent>("Network"); }
  static DataTableComponent& DataTable() { return Components::Require<DataTableComponent>("Data table"); }
  static SDKComponent& SDK() { return Components::Require<SDKComponent>("SDK"); }
  static ProcedureComponent& Procedure() { return Components::Require<ProcedureComponent>("Procedure"); }
  static PlayerDataComponent& PlayerData() { return Components::Require<PlayerDataComponent>("Player data"); }
  // Sends requests and dispatches messages.
  static HotFixNetworkHelper& NetHelper() { return Components::Require<HotFixNetworkHelper>("Network helper"); }
  // The network helper as the dispatcher of the server's messages: all that a model needs to hear them, without the
  // helper's header.
  static MessageDispatcher& Dispatcher();
  // The connection to the game server.
  static velmora::NetworkChannel& NetworkChannel();

  // Empty until the city's building entries have loaded.
  static Handle<velmora::BuildingEntryMgr>& BuildingEntryMgr();

  // The back key does nothing until the main screen has opened once.
  static bool IsCanEscape();
  static void SetIsCanEscape(bool canEscape);

  // The step of the game layer's start that creates the network helper, the network component and the unconnected
  // channel.
  static void StartNetwork();
  // The game layer's action in every frame of the core.
  static void Update();
};

}  // namespace velmora
