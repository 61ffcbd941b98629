#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Looks.h"

namespace velmora {

// A canvas below that sorts on its own reads the fade when it draws, but not what the controls below look like.
void CanvasGroup::SetAlpha(float alpha) {
  if (std::exchange(m_Alpha, alpha) != alpha) Looks::Changed(Object());
}

void CanvasGroup::SetInteractable(bool interactable) {
  if (std::exchange(m_Interactable, interactable) != interactable) Looks::ChangedBelow(Object());
}

void CanvasGroup::OnAttached() {
  UIBehaviour::OnAttached();
  Transform().Siblings().Group = this;
}

bool CanvasGroup::ReadAnimated(AnimatedProperty property, Vector4& value) const {
  if (property != AnimatedProperty::Alpha) return false;
  value.x = m_Alpha;
  return true;
}

bool CanvasGroup::WriteAnimated(AnimatedProperty property, const Vector4& value) {
  if (property != AnimatedProperty::Alpha) return false;
  SetAlpha(value.x);
  return true;
}

void Mask::SetShaped(bool shaped) {
  if (std::exchange(m_Shaped, shaped) != shaped) Looks::Changed(Object());
}

void Mask::OnAttached() {
  UIBehaviour::OnAttached();
  Transform().Siblings().Clip = this;
}

VELMORA_DEFINE_COMPONENT(CanvasGroup);
VELMORA_DEFINE_COMPONENT(Mask);

}  // namespace velmora
