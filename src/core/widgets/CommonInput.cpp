/*
 * Passes pointer events and arrow keys on as signals, and asks a pinch tracker for zooms in each
 * Update. Pointer events are dropped while the tracker reports a zoom, so that a pinch is not also
 * heard as a tap or a drag.
 */
#include "core/widgets/CommonInput.h"

namespace velmora {

void CommonInput::Update() {
  const PinchTracker::Change change = m_Pinch.Update(ZoomSensitivity);
  if (change.Ended) OnEndContinuousZoomEvent.Invoke();
  if (change.Closing) OnContinuousZoomEvent.Invoke(*change.Closing);
  if (change.StepApart) OnDiscreteZoomEvent.Invoke(*change.StepApart);
}

void CommonInput::Forward(const TriggerEvent& signal, const PointerEventData& event) const {
  if (!m_Pinch.IsZooming()) signal.Invoke(event);
}

void CommonInput::OnPointerClick(const PointerEventData& event) {
  if (!event.Dragging) Forward(OnClickEvent, event);
}

void CommonInput::OnBeginDrag(const PointerEventData&) {
  if (!m_Pinch.IsZooming()) OnDragStartEvent.Invoke();
}

void CommonInput::OnKey(const KeyEvent& key) {
  // Each comparison counts as 0 or 1: Left gives (-1, 0), Up gives (0, 1), and a key that is no
  // arrow gives (0, 0), which is not reported.
  const Vector2 direction((key.Code == Key::Right) - (key.Code == Key::Left),
                          (key.Code == Key::Up) - (key.Code == Key::Down));
  if (direction != Vector2(0, 0)) OnMoveEvent.Invoke(direction);
}

VELMORA_DEFINE_COMPONENT(CommonInput);

}  // namespace velmora
