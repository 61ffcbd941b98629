#pragma once

#include "core/framework/Procedure.h"

namespace velmora {

class NetworkChannel;

// What the procedures between the login screen and the running game have in common.
class GameProcedure : public ProcedureBase {
 public:
  void OnInit(ProcedureOwner& fsm) override { m_Owner = fsm; }

 protected:
  template <class Next>
  void GoTo() {
    ChangeState<Next>(*m_Owner);
  }
  ProcedureOwner& Owner() const { return *m_Owner; }

  // While the procedure is current, hears a network event of the connection to the game server.
  template <class Event>
  void OnGameChannel(Action handler) {
    WhileCurrent().Subscribe<Event>(this, [handler](const Event& event) {
      if (IsGameChannel(event.NetworkChannel)) handler();
    });
  }

  static void Disconnect();
  // Drops the scenes, and all that the client knows about the player.
  static void ForgetPlayer();
  static void AskToQuit();

  // Closes every form and the connection.
  void ReturnToLogin();
  // Returns to the login once the player has read it.
  void ReportFrozenAccount();

 private:
  static bool IsGameChannel(const Handle<NetworkChannel>& channel);

  Handle<ProcedureOwner> m_Owner;
};

}  // namespace velmora
