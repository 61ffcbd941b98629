#pragma once

#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"

namespace velmora {

// The game's button. It also tells of presses, and a long press takes the place of the click.
class CommonButton : public Button {
 public:
  VELMORA_COMPONENT(CommonButton)

  // Disables the component and shows that on its image: in grey with `disableGray`, or else darkened.
  void SetEnable(bool enable);
  void ToGray();
  void ToNormal();

  void OnPointerDown(const PointerEventData& event) override;
  void OnPointerUp(const PointerEventData& event) override;
  void OnPointerExit(const PointerEventData& event) override;
  void OnPointerClick(const PointerEventData& event) override;

  bool disableGray = false;
  float longPressTime = 0.3f;

  Signal<bool> OnPress;  // True when it goes down.
  Signal<> OnPressDown;
  Signal<> OnPressUp;
  Signal<> OnLongPress;

 protected:
  void CancelLongPress() { m_LongPressWait.Stop(); }

 private:
  Routine WaitForLongPress();
  void SetImageColor(const Color& color);

  NotCloned<RoutineHandle> m_LongPressWait;
  bool m_IsLongPress = false;
};

}  // namespace velmora
