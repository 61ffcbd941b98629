#pragma once

#include "engine/ui/Button.h"

namespace velmora {

// True on the press and false on the release.
using PressEvent = Signal<bool>;
// The pointer at each step of a drag.
using DragEvent = Signal<const PointerEventData&>;

// A button that also reports presses and long presses, and can be greyed out.
class CommonButton : public Button {
 public:
  VELMORA_COMPONENT(CommonButton)

  PressEvent onPress;
  Signal<> onPressDown;
  Signal<> onPressUp;
  // Once for each press. A press that has raised it ends without a click; with no listener a slow tap is still a tap.
  Signal<> onLongPress;

  float longPressTime = 0.3f;
  // How SetEnable shows the state. Grey when disabled, and the picture's own colour again when enabled; or else dimmed
  // when disabled, and white when enabled.
  bool disableGray = false;

  // A disabled button lets the pointer through to the control around it.
  void SetEnable(bool enable);
  // Greys the picture, keeping its own colour for ToNormal.
  void ToGray();
  void ToNormal();

  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnPointerExit(const PointerEventData& event) override;
  void OnPointerClick(const PointerEventData& event) override;

 protected:
  void CancelLongPress() { m_LongPress.Stop(); }
  void OnDisable() override;

 private:
  Routine AwaitLongPress();
  void OnPointerLongPress();

  NotCloned<RoutineHandle> m_LongPress;
  // The picture's own colour while it is greyed.
  std::optional<Color> m_NormalColor;
  bool m_IsLongPress = false;
};

// A form closes when one of these inside it is clicked.
class CloseSelfButton : public CommonButton {
 public:
  VELMORA_COMPONENT(CloseSelfButton)
};

// A button that can be dragged.
class CommonDragButton : public CommonButton, public IDragHandler {
 public:
  VELMORA_COMPONENT(CommonDragButton)

  DragEvent onDrag;
  // The drag has left the button.
  Signal<> onExit;
  // Whether a drag that ends on the button clicks it.
  bool allowDragClick = true;

  void OnBeginDrag(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override { onDrag.Invoke(event); }
  void OnEndDrag(const PointerEventData&) override { m_Drag = false; }
  void OnPointerExit(const PointerEventData& event) override;
  void OnPointerClick(const PointerEventData& event) override;

 private:
  bool m_Drag = false;
};

}  // namespace velmora
