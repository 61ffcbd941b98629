#pragma once

#include "game/HotfixGameEventArgs.h"
#include "messages/Session.h"
#include "models/ServerModel.h"

namespace velmora {

// Knows whether the server has answered all that the client asks for after a login.
class InitModel : public ServerModel<InitModel> {
 public:
  struct EAGameInitFinish : HotfixGameEventArgs<EAGameInitFinish> {};

  bool IsGameInitFinish() const { return m_IsGameInitFinish; }

  using Handles = Messages<Msg::NsSyncGameInit>;
  void On(const Msg::NsSyncGameInit& message);

 protected:
  void OnClear() override { m_IsGameInitFinish = false; }

 private:
  bool m_IsGameInitFinish = false;
};

}  // namespace velmora
