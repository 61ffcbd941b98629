/*
 * Turns the first two touches of each frame into pinch changes, keeping the last distance and the
 * last step's distance between calls.
 */
#include "core/widgets/PinchTracker.h"

#include "engine/scene/Input.h"

namespace velmora {

PinchTracker::Change PinchTracker::Update(float stepDistance) {
  Change change;
  const auto touches = Input::Touches();
  if (touches.size() < 2) {
    // True only in the first frame with fewer than two touches after a pinch.
    change.Ended = std::exchange(m_Zooming, false);
    return change;
  }

  const auto either = [touches](TouchPhase phase) { return touches[0].Phase == phase || touches[1].Phase == phase; };
  const float distance = glm::distance(touches[0].Position, touches[1].Position);
  if (either(TouchPhase::Began) || !m_Zooming) {
    m_LastDistance = m_LastStepDistance = distance;
    m_Zooming = change.Began = true;
  } else if (either(TouchPhase::Moved)) {
    change.Closing = std::exchange(m_LastDistance, distance) - distance;
    // With a step of 50 from 200, 230 reports nothing; 260 reports true and becomes the new base.
    if (std::abs(distance - m_LastStepDistance) > stepDistance) {
      change.StepApart = distance > std::exchange(m_LastStepDistance, distance);
    }
  }
  return change;
}

}  // namespace velmora
