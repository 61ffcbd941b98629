// What the game layer's procedures and the forms below them tell each other.
#pragma once

#include <string>

#include "game/HotfixGameEventArgs.h"

namespace velmora {

// The login server has issued a token for the gate.
struct EALoginSuccess : HotfixGameEventArgs<EALoginSuccess> {
  std::string GateServerIp;  // "ADDRESS:PORT"
  std::string Token;
};

struct EAUpdateLoadingProgress : HotfixGameEventArgs<EAUpdateLoadingProgress> {
  float Progress = 0;
  float Delta = 0;
};

// Asks the running game to drop its connection and log in again.
struct EARelogin : HotfixGameEventArgs<EARelogin> {};

struct EAOpenAnimationClose : HotfixGameEventArgs<EAOpenAnimationClose> {};

// The login procedure listens for it while it is current; nothing in the client sends it.
struct StartGameEventArgs : HotfixGameEventArgs<StartGameEventArgs> {};

}  // namespace velmora
