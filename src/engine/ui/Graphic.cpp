#include "engine/ui/Graphic.h"

#include "engine/ui/CanvasGroup.h"

namespace velmora {

void Graphic::OnAttached() {
  UIBehaviour::OnAttached();
  Transform().Siblings().Picture = this;
  Transform().MarkLayoutDirty();
}

// Where there is a group, fading means the whole of it.
bool Graphic::ReadAnimated(AnimatedProperty property, Vector4& value) const {
  if (property == AnimatedProperty::Color) {
    value = m_Color.ToVector();
    return true;
  }
  if (property != AnimatedProperty::Alpha || Transform().Siblings().Group) return false;
  value.x = m_Color.a;
  return true;
}

bool Graphic::WriteAnimated(AnimatedProperty property, const Vector4& value) {
  if (property == AnimatedProperty::Color) {
    SetColor(Color::FromVector(value));
    return true;
  }
  if (property != AnimatedProperty::Alpha || Transform().Siblings().Group) return false;
  SetAlpha(value.x);
  return true;
}

}  // namespace velmora
