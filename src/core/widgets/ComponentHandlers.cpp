/*
 * Asks a pinch tracker for changes in each Update and raises a signal for each one; the click and
 * drag handlers are wholly inline.
 */
#include "core/widgets/ComponentHandlers.h"

namespace velmora {

void ComponentZoomHandler::Update() {
  const PinchTracker::Change change = m_Pinch.Update(DiscreteZoomSensitivity);
  // Raised first, so that listeners hear of the start before any movement in the same frame.
  if (change.Began) OnStartContinuousZoom.Invoke();
  if (change.Ended) OnEndContinuousZoom.Invoke();
  if (change.Closing) OnContinuousZoom.Invoke(*change.Closing);
  if (change.StepApart) OnDiscreteZoom.Invoke(*change.StepApart);
}

VELMORA_DEFINE_COMPONENT(ComponentClickHandler);
VELMORA_DEFINE_COMPONENT(ComponentDragHandler);
VELMORA_DEFINE_COMPONENT(ComponentZoomHandler);

}  // namespace velmora
