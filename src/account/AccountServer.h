// The account and login servers take and give "key=value&key=value", in Base64, in a field named "Data".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/LoginUtil.h"

namespace velmora {

class PlatformSDK;

namespace AccountServer {

// Gives the serial id of the web request.
int Post(const std::string& url, std::string_view fields);
// None for a reply that cannot be read, or that names no identity.
std::optional<KeyValues> ReadReply(std::string_view reply);
// Whether the reply is about the SDK's identity. Unless that is a guest's, the SDK's login then counts as verified.
bool ConfirmIdentity(const KeyValues& reply, PlatformSDK& sdk);

}  // namespace AccountServer
}  // namespace velmora
