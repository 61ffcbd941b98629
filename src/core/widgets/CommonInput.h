#pragma once

#include "base/Signal.h"
#include "core/widgets/PinchTracker.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerEvents.h"

namespace velmora {

// For each frame in which one of two fingers moved: how much closer they came, in pixels.
using DoubleFingerEvent = Signal<float>;
// True when the fingers have moved apart by more than the sensitivity since the last step, false when they came closer.
using ZoomEvent = Signal<bool>;

// A surface that reports taps, drags and two-finger zooms. While two fingers zoom, the pointer events are held back.
class CommonInput : public Behaviour, public IPointerHandler, public IDragHandler, public IFocusHandler {
 public:
  VELMORA_COMPONENT(CommonInput)

  using TriggerEvent = Signal<const PointerEventData&>;
  static constexpr float ZoomSensitivity = 100;

  DoubleFingerEvent OnContinuousZoomEvent;
  Signal<> OnEndContinuousZoomEvent;
  ZoomEvent OnDiscreteZoomEvent;
  TriggerEvent OnClickEvent;
  TriggerEvent OnPointerDownEvent;
  TriggerEvent OnPointerUpEvent;
  Signal<> OnDragStartEvent;
  TriggerEvent OnDragEvent;
  TriggerEvent OnDragEndEvent;
  // An arrow key, as a direction, while this was the last thing pressed.
  Signal<Vector2> OnMoveEvent;

  void OnPointerDown(const PointerEventData& event) override { Forward(OnPointerDownEvent, event); }
  void OnPointerUp(const PointerEventData& event) override { Forward(OnPointerUpEvent, event); }
  void OnPointerClick(const PointerEventData& event) override;
  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override { Forward(OnDragEvent, event); }
  void OnEndDrag(const PointerEventData& event) override { Forward(OnDragEndEvent, event); }
  void OnKey(const KeyEvent& key) override;

 protected:
  void Update() override;

 private:
  void Forward(const TriggerEvent& signal, const PointerEventData& event) const;

  PinchTracker m_Pinch;
};

}  // namespace velmora
