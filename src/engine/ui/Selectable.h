#pragma once

#include "engine/ui/PointerEvents.h"
#include "engine/ui/UIBehaviour.h"

namespace velmora {

// The base of the controls. It gives way under the finger and turns grey while it cannot be used.
class Selectable : public UIBehaviour, public IPointerHandler {
 public:
  // How the control and everything below it is drawn.
  struct Look {
    float Zoom = 1;
    Color Tint = Color::White();
    bool Grey = false;
  };

  // 1 shows no press at all.
  float PressScale() const { return m_PressScale; }
  void SetPressScale(float scale);

  bool Interactable() const { return m_Interactable; }
  void SetInteractable(bool interactable);
  // Shown, enabled, and interactable along with every group above it.
  bool IsUsable() const;
  Look CurrentLook() const;

  void OnPointerDown(const PointerEventData&) override { SetPressed(true); }
  void OnPointerUp(const PointerEventData&) override { SetPressed(false); }
  void OnPointerEnter(const PointerEventData&) override { SetPressed(true); }
  void OnPointerExit(const PointerEventData&) override { SetPressed(false); }

 protected:
  void OnAttached() override;
  void OnDisable() override { SetPressed(false); }

 private:
  // The look covers everything below the control, nested canvases too.
  void MarkLook() const;
  void SetPressed(bool pressed);

  float m_PressScale = 1;
  bool m_Interactable = true;
  bool m_Pressed = false;
};

}  // namespace velmora
