#pragma once

#include "engine/ui/UIBehaviour.h"

namespace velmora {

class Material;
class Painter;

// What an interface object shows. An object has at most one.
class Graphic : public UIBehaviour, public IAnimatable {
 public:
  // Whether its rectangle catches the pointer, however transparent it is.
  bool RaycastTarget = false;

  const Ref<Material>& CustomMaterial() const { return m_CustomMaterial; }
  void SetCustomMaterial(Ref<Material> material);
  // In world X and Y. It takes the place of the masks around the graphic.
  const std::optional<Rect>& Clip() const { return m_Clip; }
  void SetClip(std::optional<Rect> clip);

  const Color& GetColor() const { return m_Color; }
  virtual void SetColor(const Color& color);
  void SetAlpha(float alpha);

  virtual float PreferredWidth() { return 0; }
  virtual float PreferredHeight(float /*width*/) { return 0; }
  virtual bool Yields(Axis /*axis*/) const { return false; }
  virtual void Paint(Painter& painter, const Rect& rect) = 0;

  bool ReadAnimated(AnimatedProperty property, Vector4& value) const override;
  bool WriteAnimated(AnimatedProperty property, const Vector4& value) override;

 protected:
  void OnAttached() override;
  // What it paints has changed: its canvas paints again.
  void MarkRepaint() const;

 private:
  Color m_Color = Color::White();
  Ref<Material> m_CustomMaterial;
  std::optional<Rect> m_Clip;
};

}  // namespace velmora
