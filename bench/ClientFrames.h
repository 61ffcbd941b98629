// The client's own frames in one step of the driver, as a game would have run them.
#pragma once

#include <vector>

#include "drive/GameClient.h"

namespace velmora {

// Adds the frame that was asked for, with the work done before it in the same frame, and, when the driver waited for
// answers, the frame that handled the last of them. The frames in between only drew the same screen again while
// nothing had arrived, which a game, whose answers come between two frames, never does.
inline void AddClientFrames(std::vector<double>& frames, const drive::GameClient& client, double before = 0) {
  const std::vector<double>& steps = client.ClientFrameMilliseconds();
  if (steps.empty()) return;
  frames.push_back(before + steps.front());
  if (steps.size() > 1) frames.push_back(steps.back());
}

}  // namespace velmora
