#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"

namespace velmora {
namespace {

constexpr Color kPressedTint{0.86f, 0.86f, 0.86f, 1};
constexpr Color kDisabledTint{0.9f, 0.9f, 0.9f, 1};
// A wide list row shrinks by no more than a small button does, and a backdrop not at all.
constexpr float kLargestShrink = 14;
constexpr float kBackdropHeight = 900;

}  // namespace

bool Selectable::IsUsable() const {
  if (!m_Interactable || !IsActiveAndEnabled()) return false;
  for (const RectTransform* rect = &Transform(); rect; rect = rect->Parent()) {
    if (rect->Siblings().Group && !rect->Siblings().Group->Interactable) return false;
  }
  return true;
}

Selectable::Look Selectable::CurrentLook() const {
  if (!m_Interactable) return {1, kDisabledTint, true};
  if (!m_Pressed || PressScale == 1 || !IsUsable()) return {};
  const Rect rect = Transform().CurrentRect();
  if (rect.height > kBackdropHeight) return {};
  return {std::max(PressScale, 1 - kLargestShrink / std::max({rect.width, rect.height, 1.0f})), kPressedTint, false};
}

void Selectable::OnAttached() {
  UIBehaviour::OnAttached();
  Transform().Siblings().Control = this;
}

}  // namespace velmora
