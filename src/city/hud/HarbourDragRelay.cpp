/*
 * Passes the four stages of a drag on to Surface unchanged, as they arrive. While Surface is
 * unset, each stage is dropped without effect, so the relay may exist before its surface is
 * assigned.
 */
#include "city/hud/HarbourDragRelay.h"

#include "core/widgets/CommonInput.h"

namespace velmora {

void HarbourDragRelay::OnInitializePotentialDrag(const PointerEventData& event) {
  if (Surface) Surface->OnInitializePotentialDrag(event);
}

void HarbourDragRelay::OnBeginDrag(const PointerEventData& event) {
  if (Surface) Surface->OnBeginDrag(event);
}

void HarbourDragRelay::OnDrag(const PointerEventData& event) {
  if (Surface) Surface->OnDrag(event);
}

void HarbourDragRelay::OnEndDrag(const PointerEventData& event) {
  if (Surface) Surface->OnEndDrag(event);
}

VELMORA_DEFINE_COMPONENT(HarbourDragRelay);

}  // namespace velmora
