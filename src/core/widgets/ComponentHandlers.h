// Behaviours that hand the pointer events of their object to code.
#pragma once

#include "base/Signal.h"
#include "core/widgets/PinchTracker.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerEvents.h"

namespace velmora {

class ComponentClickHandler : public Behaviour, public IPointerHandler {
 public:
  VELMORA_COMPONENT(ComponentClickHandler)

  Signal<const PointerEventData&> OnClick;

  void OnPointerClick(const PointerEventData& event) override { OnClick.Invoke(event); }
};

class ComponentDragHandler : public Behaviour, public IDragHandler {
 public:
  VELMORA_COMPONENT(ComponentDragHandler)

  Signal<const PointerEventData&> OnBeginDragHandler;
  Signal<const PointerEventData&> OnDragHandler;
  Signal<const PointerEventData&> OnEndDragHandler;

  void OnBeginDrag(const PointerEventData& event) override { OnBeginDragHandler.Invoke(event); }
  void OnDrag(const PointerEventData& event) override { OnDragHandler.Invoke(event); }
  void OnEndDrag(const PointerEventData& event) override { OnEndDragHandler.Invoke(event); }
};

// Hears two fingers anywhere on the screen.
class ComponentZoomHandler : public Behaviour {
 public:
  VELMORA_COMPONENT(ComponentZoomHandler)

  Signal<> OnStartContinuousZoom;
  // Positive when the fingers close.
  Signal<float> OnContinuousZoom;
  Signal<> OnEndContinuousZoom;
  // True when they have moved apart by the sensitivity, false when they have closed by it.
  Signal<bool> OnDiscreteZoom;
  float DiscreteZoomSensitivity = 100;

 protected:
  void Update() override;

 private:
  PinchTracker m_Pinch;
};

}  // namespace velmora
