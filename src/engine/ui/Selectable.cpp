/*
 * Keeps the state of a control and works out its look on request. The setters store the new value
 * first and report to Looks only if it differs and can alter the look.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/Looks.h"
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
    if (rect->Siblings().Group && !rect->Siblings().Group->Interactable()) return false;
  }
  return true;
}

Selectable::Look Selectable::CurrentLook() const {
  // Only the control's own flag greys it here. A group that is not interactable merely keeps the
  // pressed look away, through IsUsable.
  if (!m_Interactable) return {1, kDisabledTint, true};
  if (!m_Pressed || m_PressScale == 1 || !IsUsable()) return {};
  const Rect rect = Transform().CurrentRect();
  if (rect.height > kBackdropHeight) return {};
  // With a press scale of 0.9, a row 700 wide shrinks to 1 - 14 / 700 = 0.98, while a button 100
  // wide keeps 0.9, since its bound is 0.86.
  return {std::max(m_PressScale, 1 - kLargestShrink / std::max({rect.width, rect.height, 1.0f})), kPressedTint, false};
}

void Selectable::MarkLook() const { Looks::ChangedBelow(Object()); }

void Selectable::SetPressScale(float scale) {
  if (std::exchange(m_PressScale, scale) != scale && m_Pressed) MarkLook();
}

void Selectable::SetInteractable(bool interactable) {
  if (std::exchange(m_Interactable, interactable) != interactable) MarkLook();
}

void Selectable::SetPressed(bool pressed) {
  if (std::exchange(m_Pressed, pressed) != pressed && m_PressScale != 1) MarkLook();
}

void Selectable::OnAttached() {
  UIBehaviour::OnAttached();
  Transform().Siblings().Control = this;
}

}  // namespace velmora
