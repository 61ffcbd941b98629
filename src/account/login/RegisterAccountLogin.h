#pragma once

namespace velmora {

// Logging in: the login screen, the loading screen and the update's dialog.
void RegisterAccountLogin();

}  // namespace velmora
