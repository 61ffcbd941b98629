#pragma once

namespace velmora {

// The forms of the login and of the settings.
void RegisterAccount();

}  // namespace velmora
