#pragma once

#include <memory>
#include <string_view>

#include "messages/Packet.h"

namespace google::protobuf {
class Message;
}

// The schemas as libprotobuf sees them. For tools and tests; the client never links it.
namespace velmora::reflect {

// An empty dynamic message of the same schema as the class.
std::unique_ptr<google::protobuf::Message> NewDynamicMessage(const Msg::PacketClass& messageClass);

// Reads a class's full name followed by its fields in the Protocol Buffers text format: "Msg.NsError errCode: 1050".
// Throws ClientCoreException, which says what is wrong.
Ref<Msg::Packet> ParsePacketText(std::string_view text);

}  // namespace velmora::reflect
