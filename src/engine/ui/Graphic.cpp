/*
 * Keeps the colour, material and clip of a picture, and asks for a repaint only when a setter
 * really changes one of them. Animation goes through the same setters.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Looks.h"
#include "engine/ui/CanvasGroup.h"

namespace velmora {

void Graphic::MarkRepaint() const { Looks::Changed(Object()); }

void Graphic::SetCustomMaterial(Ref<Material> material) {
  // Compared with the member, as the parameter has been moved from.
  if (std::exchange(m_CustomMaterial, std::move(material)) != m_CustomMaterial) MarkRepaint();
}

void Graphic::SetClip(std::optional<Rect> clip) {
  if (std::exchange(m_Clip, clip) != clip) MarkRepaint();
}

void Graphic::SetColor(const Color& color) {
  if (std::exchange(m_Color, color) != color) MarkRepaint();
}

void Graphic::SetAlpha(float alpha) {
  // Writes the member directly, so an override of SetColor does not hear of it.
  if (std::exchange(m_Color.a, alpha) != alpha) MarkRepaint();
}

void Graphic::OnAttached() {
  UIBehaviour::OnAttached();
  Transform().Siblings().Picture = this;
  // A new picture may prefer a size of its own.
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
  // False says that this graphic does not take the property; the CanvasGroup answers to Alpha
  // itself.
  if (property != AnimatedProperty::Alpha || Transform().Siblings().Group) return false;
  SetAlpha(value.x);
  return true;
}

}  // namespace velmora
