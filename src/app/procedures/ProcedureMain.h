#pragma once

#include "app/procedures/GameProcedure.h"
#include "game/ProcedureEvents.h"
#include "game/sdk/PlatformSDK.h"

namespace velmora {

// The running game. It fetches the rest of the player's state, shows the first scene, and takes every way back to
// the login. A frozen account is reported by ProcedureConnect, which hears of it in every procedure.
class ProcedureMain : public GameProcedure {
 public:
  using EARelogin = velmora::EARelogin;

  void OnEnter(ProcedureOwner& fsm) override;
  void OnUpdate(ProcedureOwner& fsm, float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(ProcedureOwner& fsm, bool isShutdown) override;

 private:
  void Listen();
  void EnterGame();
  void OnNetworkClose();
  void OnNetworkError();
  void OnPrivateResult(const PlatformSDK::EAPrivateResult& consent);
  void OnCallExit();

  bool m_IsEnterGame = false;
  bool m_bNeedReconnect = false;
};

}  // namespace velmora
