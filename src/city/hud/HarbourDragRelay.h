#pragma once

#include "base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerEvents.h"

namespace velmora {

class CommonInput;

// Hands the drags that start on what it holds to the harbour's own surface, so that a button that lies in the
// harbour pans it as the harbour round it does. A button below it is let go once the drag begins, so a drag never
// taps it.
class HarbourDragRelay : public Behaviour, public IDragHandler {
 public:
  VELMORA_COMPONENT(HarbourDragRelay)

  Handle<CommonInput> Surface;

  void OnInitializePotentialDrag(const PointerEventData& event) override;
  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override;
  void OnEndDrag(const PointerEventData& event) override;

 protected:
  void Remap(const CloneMap& map) override { map(Surface); }
};

}  // namespace velmora
