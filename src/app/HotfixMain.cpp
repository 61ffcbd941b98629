#include "game/HotfixMain.h"

namespace velmora {

void HotfixMain::Start() {
  // TODO: Add the game layer's components and start its procedures.
}

}  // namespace velmora
