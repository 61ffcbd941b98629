#pragma once

#include <string>

#include "app/procedures/GameProcedure.h"
#include "game/network/MessageDispatcher.h"
#include "messages/Forward.h"

namespace velmora {

// Connects to the gate and shakes hands with it, until the player's snapshot has arrived.
class ProcedureConnect : public GameProcedure {
 public:
  void OnInit(ProcedureOwner& fsm) override;
  void OnEnter(ProcedureOwner& fsm) override;

  // These are heard in every procedure.
  using Handles = Messages<Msg::NsLogin, Msg::NsNeedCreateChar, Msg::NsBlock>;
  void On(const Msg::NsLogin& login);
  void On(const Msg::NsNeedCreateChar&);
  void On(const Msg::NsBlock&) { ReportFrozenAccount(); }

 private:
  void Connect();
  void OnNetworkConnected();
  void OnNetworkError();
  void OnNetworkClose();

  std::string m_LoginToken;  // Good for one connection.
  std::string m_GateServerIp;
  int64_t m_UserId = 0;
};

}  // namespace velmora
