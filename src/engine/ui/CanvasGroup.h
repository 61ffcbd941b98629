#pragma once

#include "engine/ui/UIBehaviour.h"

namespace velmora {

// Fades everything at and below its object, and decides whether the pointer reaches it.
class CanvasGroup final : public UIBehaviour, public IAnimatable {
 public:
  VELMORA_COMPONENT(CanvasGroup)

  // False lets the pointer through.
  bool BlocksRaycasts = true;

  float Alpha() const { return m_Alpha; }
  void SetAlpha(float alpha);
  // False leaves the controls in the pointer's way, but dead, and grey.
  bool Interactable() const { return m_Interactable; }
  void SetInteractable(bool interactable);

  bool ReadAnimated(AnimatedProperty property, Vector4& value) const override;
  bool WriteAnimated(AnimatedProperty property, const Vector4& value) override;

 protected:
  void OnAttached() override;

 private:
  float m_Alpha = 1;
  bool m_Interactable = true;
};

// Cuts off the children of its object, for the eye and for the pointer.
class Mask final : public UIBehaviour {
 public:
  VELMORA_COMPONENT(Mask)

  // Cuts along the outline of the object's own picture and not just at its rectangle. It costs two more draw calls.
  bool Shaped() const { return m_Shaped; }
  void SetShaped(bool shaped);

 protected:
  void OnAttached() override;

 private:
  bool m_Shaped = false;
};

}  // namespace velmora
