#pragma once

#include "messages/Forward.h"

namespace velmora {

// Fetches what the login snapshot lacks, one request at a time: each answer sends the next request. The models take
// the answers' contents, and InitModel knows when the last has come.
class InitMsgRequestor {
 public:
  static void Init();
  static void Destroy();
  // One request of the chain. The network helper lets the chain, and the models' request layer, send.
  static void Ask(const Msg::Packet& request);
};

}  // namespace velmora
