#pragma once

#include "base/Random.h"
#include "messages/Packet.h"

namespace velmora {

// A message of this class with random contents. Its numbers are mostly small or ids of table rows, so that they get
// past the handlers' first checks, and otherwise extreme.
Ref<Msg::Packet> RandomMessage(const Msg::PacketClass& type, Random& random);

// Every class that a server may send: all but the requests and the records.
std::vector<const Msg::PacketClass*> ServerMessageClasses();

}  // namespace velmora
