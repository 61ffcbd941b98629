#pragma once

namespace velmora {

// Opens the speed-up dialog for the running cure.
void OpenCureSpeedUp();
// Asks the server to finish the running cure for diamonds.
void FinishCureImmediately();

}  // namespace velmora
