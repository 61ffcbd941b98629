#pragma once

#include <functional>
#include <string>

namespace velmora {

// Defines the chat SDK's classes on the bridge. `serviceAddress` is asked at every login. There is no voice: its
// operations report their failure.
void DefineDesktopChat(std::function<std::string()> serviceAddress);

}  // namespace velmora
