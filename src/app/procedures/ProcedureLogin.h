#pragma once

#include "app/procedures/GameProcedure.h"

namespace velmora {

struct EALoginSuccess;
struct StartGameEventArgs;

// Shows the login form until that has a token and the address of a gate.
class ProcedureLogin : public GameProcedure {
 public:
  // The machine's variables that carry the two to ProcedureConnect.
  static constexpr const char* kLoginToken = "LoginToken";
  static constexpr const char* kGateServerIp = "GateServerIp";

  void OnEnter(ProcedureOwner& fsm) override;

 private:
  void OnStartGame(const StartGameEventArgs&) {}
  void OnAccountLogined(const EALoginSuccess& login);
  void OnCallExit();
};

}  // namespace velmora
