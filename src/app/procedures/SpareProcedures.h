// Two procedures of the machine that no transition leads to at present.
#pragma once

#include "app/procedures/GameProcedure.h"

namespace velmora {

// Silences the client and unloads its scenes.
class ProcedureChangeScene : public GameProcedure {
 public:
  void OnEnter(ProcedureOwner& fsm) override;
};

// Plays the opening film, then starts the game.
class ProcedureOpenAnimation : public GameProcedure {
 public:
  void OnEnter(ProcedureOwner& fsm) override;
};

}  // namespace velmora
