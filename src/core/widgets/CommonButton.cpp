/*
 * Turns pointer events into press, long-press and click signals, and shows the enabled state by
 * tinting the picture. A press starts a timed routine, which a release, an exit, disabling or the
 * start of a drag stops. If the time runs out while onLongPress has listeners, a flag is set that
 * swallows the click that follows.
 */
#include "core/widgets/CommonButton.h"

#include "engine/ui/Graphic.h"

namespace velmora {

void CommonButton::SetEnable(bool enable) {
  SetEnabled(enable);
  if (disableGray) return enable ? ToNormal() : ToGray();
  if (const auto picture = Transform().Siblings().Picture) picture->SetColor(enable ? Color::White() : Color::Gray());
}

// Pure red is the tint that draws a picture grey.
void CommonButton::ToGray() {
  const auto picture = Transform().Siblings().Picture;
  if (!picture) return;
  // Kept on the first call only, so that greying twice does not save red as the picture's own
  // colour. A picture that is red already is taken to be white.
  if (!m_NormalColor) m_NormalColor = picture->GetColor() == Color::Red() ? Color::White() : picture->GetColor();
  picture->SetColor(Color::Red());
}

void CommonButton::ToNormal() {
  const auto picture = Transform().Siblings().Picture;
  if (!picture) return;
  if (m_NormalColor) {
    // Emptied as it is used, so that the next ToGray reads the picture's colour afresh.
    picture->SetColor(*std::exchange(m_NormalColor, std::nullopt));
  } else if (picture->GetColor() == Color::Red()) {
    picture->SetColor(Color::White());
  }
}

void CommonButton::OnPointerDown(const PointerEventData& event) {
  Button::OnPointerDown(event);
  onPress.Invoke(true);
  onPressDown.Invoke();
  // A long press that ended without a click would otherwise swallow the click of this press.
  m_IsLongPress = false;
  CancelLongPress();
  // Checked after the signals, since a listener may have disabled the button by now.
  if (IsActiveAndEnabled()) m_LongPress = StartRoutine(AwaitLongPress());
}

Routine CommonButton::AwaitLongPress() {
  co_await Seconds(longPressTime);
  OnPointerLongPress();
}

void CommonButton::OnPointerLongPress() {
  // Counted before the signal, so that a listener that removes itself still holds back the click.
  m_IsLongPress = onLongPress.Count() > 0;
  onLongPress.Invoke();
}

void CommonButton::OnPointerUp(const PointerEventData& event) {
  Button::OnPointerUp(event);
  CancelLongPress();
  onPress.Invoke(false);
  onPressUp.Invoke();
}

void CommonButton::OnPointerExit(const PointerEventData& event) {
  Button::OnPointerExit(event);
  CancelLongPress();
}

void CommonButton::OnPointerClick(const PointerEventData& event) {
  if (!std::exchange(m_IsLongPress, false)) Button::OnPointerClick(event);
}

void CommonButton::OnDisable() {
  Button::OnDisable();
  CancelLongPress();
}

void CommonDragButton::OnBeginDrag(const PointerEventData&) {
  m_Drag = true;
  CancelLongPress();
}

void CommonDragButton::OnPointerExit(const PointerEventData& event) {
  CommonButton::OnPointerExit(event);
  // Clearing the flag here makes onExit come once for a drag, even if the pointer returns and
  // leaves again.
  if (std::exchange(m_Drag, false)) onExit.Invoke();
}

void CommonDragButton::OnPointerClick(const PointerEventData& event) {
  if (allowDragClick || !event.Dragging) CommonButton::OnPointerClick(event);
}

VELMORA_DEFINE_COMPONENT(CommonButton);
VELMORA_DEFINE_COMPONENT(CloseSelfButton);
VELMORA_DEFINE_COMPONENT(CommonDragButton);

}  // namespace velmora
