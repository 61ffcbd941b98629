#include "ui/widgets/DragButtons.h"

#include "engine/ui/ScrollView.h"

namespace velmora {

void HeroImgButton::OnPointerClick(const PointerEventData& event) {
  if (!event.Dragging) CommonButton::OnPointerClick(event);
}

Handle<ScrollView> PveBattleButton::List() const {
  return ScrollRect ? ScrollRect : GetComponentInParent<ScrollView>();
}

void PveBattleButton::OnInitializePotentialDrag(const PointerEventData& event) {
  if (const auto list = List()) list->OnInitializePotentialDrag(event);
}

void PveBattleButton::OnBeginDrag(const PointerEventData& event) {
  HeroImgButton::OnBeginDrag(event);
  m_Dragged = List();
  if (m_Dragged) m_Dragged->OnBeginDrag(event);
}

void PveBattleButton::OnDrag(const PointerEventData& event) {
  if (m_Dragged) m_Dragged->OnDrag(event);
}

void PveBattleButton::OnEndDrag(const PointerEventData& event) {
  if (const auto list = std::exchange(m_Dragged, nullptr)) list->OnEndDrag(event);
}

// A button that is recycled in mid-drag hears no more of it, and the list would wait for its end for ever.
void PveBattleButton::OnDisable() {
  HeroImgButton::OnDisable();
  OnEndDrag({});
}

void PveBattleButton::Remap(const CloneMap& map) {
  map(ScrollRect);
  m_Dragged = nullptr;
}

VELMORA_DEFINE_COMPONENT(HeroImgButton);
VELMORA_DEFINE_COMPONENT(PveBattleButton);

}  // namespace velmora
