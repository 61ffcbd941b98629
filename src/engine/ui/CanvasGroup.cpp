#include "engine/ui/CanvasGroup.h"

namespace velmora {

void CanvasGroup::OnAttached() {
  UIBehaviour::OnAttached();
  Transform().Siblings().Group = this;
}

bool CanvasGroup::ReadAnimated(AnimatedProperty property, Vector4& value) const {
  if (property != AnimatedProperty::Alpha) return false;
  value.x = Alpha;
  return true;
}

bool CanvasGroup::WriteAnimated(AnimatedProperty property, const Vector4& value) {
  if (property != AnimatedProperty::Alpha) return false;
  Alpha = value.x;
  return true;
}

void Mask::OnAttached() {
  UIBehaviour::OnAttached();
  Transform().Siblings().Clip = this;
}

VELMORA_DEFINE_COMPONENT(CanvasGroup);
VELMORA_DEFINE_COMPONENT(Mask);

}  // namespace velmora
