// What the benches of the whole client share: a client brought to the harbour, and a form's first opening timed.
#pragma once

#include <optional>

#include "Timing.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "engine/app/Engine.h"
#include "engine/ui/Canvas.h"
#include "ui/FormId.h"
#include "ui/UIExtension.h"

namespace velmora {

// Waits until the harbour's screen is open and the loading screen has gone, then lets the client settle for so long,
// so that what it asked for at the start has been answered before anything is measured.
inline void ReachHarbour(drive::Player& player, float settleSeconds) {
  player.WaitOpen("SLGMain", 30);
  player.WaitClosed("Loading", 30);
  player.Advance(settleSeconds);
}

// From the request until the form is open and laid out, in real time, or nothing when it has not opened within so many
// frames (a form that needs no answer from the server opens within a few or not at all). Only the engine runs: the
// sandbox stands still, so no round trip is in the figure, and what the form asked for is left to the caller.
inline std::optional<double> FirstOpeningMilliseconds(drive::GameClient& client, FormId form, int mostFrames = 30) {
  const auto start = RealClock::now();
  UIExtension::OpenUIForm(form);
  for (int frame = 0; !UIExtension::GetUIFormByTableId(form); ++frame) {
    if (frame == mostFrames) return std::nullopt;
    client.GetEngine().Step(drive::Player::kFrameSeconds);
  }
  // The frame in which the form opens, then its layout.
  client.GetEngine().Step(drive::Player::kFrameSeconds);
  Canvas::UpdateAll();
  return MillisecondsSince(start);
}

}  // namespace velmora
