// The server's side of the two frame layouts.
#pragma once

#include <optional>
#include <string>

#include "messages/Session.h"

namespace velmora::sandbox {

struct Request {
  Msg::Context Head;
  Ref<Msg::Packet> Body;  // Empty when no class has the head's id.
};

// Removes the first frame from the input, once it is complete. Throws PacketParseError.
std::optional<Request> TakeRequest(std::string& input);

void AppendFrame(std::string& output, const Msg::Packet& message);

}  // namespace velmora::sandbox
