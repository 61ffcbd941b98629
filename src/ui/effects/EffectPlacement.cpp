/*
 * Keeps world objects in step with the canvas and the scroll view or mask around them. Both
 * behaviours work in LateUpdate: CommonUIDepth compares the canvas's order with the one it last
 * used and sorts again on a change, while EffectClip works out its area anew each time.
 */
#include "ui/effects/EffectPlacement.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"

namespace velmora {

void CommonUIDepth::ResetSortingOrder() {
  const auto canvas = GetComponentInParent<Canvas>();
  if (!canvas) return;
  if (isUI) return canvas->SortAt(order);

  const int canvasOrder = canvas->EffectiveSortingOrder();
  auto renderers = Object().GetComponentsInChildren<Renderer>(true);
  if (normalization) {
    std::ranges::stable_sort(renderers, {}, [](const Handle<Renderer>& renderer) { return renderer->SortingOrder(); });
    // With canvas order 10 and order 1, renderers at 5, 5 and 9 become 11, 12 and 13; the stable
    // sort keeps equal ones in their sequence.
    int next = canvasOrder + order;
    for (const auto& renderer : renderers) renderer->SetSortingOrder(next++);
  } else {
    // The first pass adds the canvas's order and the distance, later ones only what the canvas has
    // moved. With order 1, renderers at 0 and 3 on canvas 10 go to 11 and 14; canvas 20 makes them
    // 21 and 24.
    const int shift = m_CanvasOrder ? canvasOrder - *m_CanvasOrder : canvasOrder + order;
    for (const auto& renderer : renderers) renderer->SetSortingOrder(renderer->SortingOrder() + shift);
  }
  m_CanvasOrder = canvasOrder;
}

// A form's order changes whenever the forms below it do.
void CommonUIDepth::LateUpdate() {
  const auto canvas = isUI ? nullptr : GetComponentInParent<Canvas>();
  // An empty m_CanvasOrder differs from every number, so a canvas that was missing at Start is
  // caught here.
  if (canvas && canvas->EffectiveSortingOrder() != m_CanvasOrder) ResetSortingOrder();
}

void EffectClip::LateUpdate() {
  Handle<UIBehaviour> frame = GetComponentInParent<ScrollView>();
  if (ToAnyMask) frame = GetComponentInParent<Mask>();
  // Lifts an old clip when the object has left its frame.
  if (!frame) return ClipTo(std::nullopt);
  const auto corners = frame->Transform().WorldCorners();
  ClipTo(Rect::FromMinMax(Vector2(corners[0]), Vector2(corners[2])));
}

void EffectClip::ClipTo(const std::optional<Rect>& area) const {
  for (const auto& renderer : Object().GetComponentsInChildren<Renderer>()) renderer->SetClip(area);
  for (const auto& marked : Object().GetComponentsInChildren<EffectClipImage>()) {
    if (const auto graphic = marked->GetComponent<Graphic>()) graphic->SetClip(area);
  }
}

VELMORA_DEFINE_COMPONENT(CommonUIDepth);
VELMORA_DEFINE_COMPONENT(EffectClip);
VELMORA_DEFINE_COMPONENT(EffectClipImage);
VELMORA_DEFINE_COMPONENT(ExtendSkinnedMeshRender);
VELMORA_DEFINE_COMPONENT(NcDisableDelayActive);

}  // namespace velmora
