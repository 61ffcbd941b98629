#pragma once

#include "models/ServerModel.h"

namespace velmora {

// A trade has changed the cash.
struct WalletUpdateEvent : GameEventArgs<WalletUpdateEvent> {};

// The cash with which the player trades in NPC cities.
class Wallet : public ServerModel<Wallet> {
 public:
  static int64_t& Cash();

  using Handles = Messages<Msg::Explore::NsSyncExploration, Msg::Explore::NsTrade>;
  void On(const Msg::Explore::NsSyncExploration& message);
  void On(const Msg::Explore::NsTrade& message);

 protected:
  void OnClear() override { Cash() = 0; }
};

}  // namespace velmora
