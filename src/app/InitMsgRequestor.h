#pragma once

namespace velmora {

// Fetches what the login snapshot lacks, one request at a time: each answer sends the next request. The models take
// the answers' contents, and InitModel knows when the last has come.
class InitMsgRequestor {
 public:
  static void Init();
  static void Destroy();
};

}  // namespace velmora
