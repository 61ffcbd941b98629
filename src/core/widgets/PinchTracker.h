#pragma once

#include <optional>

namespace velmora {

// Follows the distance between the first two fingers, in screen pixels.
class PinchTracker {
 public:
  // What happened in one frame.
  struct Change {
    bool Began = false;
    bool Ended = false;
    // Positive when the fingers close.
    std::optional<float> Closing;
    // Set each time the distance has changed by a whole step: true when the fingers moved apart.
    std::optional<bool> StepApart;
  };

  // Call it once a frame.
  Change Update(float stepDistance);
  bool IsZooming() const { return m_Zooming; }

 private:
  float m_LastDistance = 0;
  float m_LastStepDistance = 0;
  bool m_Zooming = false;
};

}  // namespace velmora
