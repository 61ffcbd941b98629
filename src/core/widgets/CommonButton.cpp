#include "core/widgets/CommonButton.h"

#include "engine/ui/Image.h"

namespace velmora {
namespace {

constexpr Color kGrayMarker{1, 0, 0, 1};
constexpr Color kDarkened{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void CommonButton::SetEnable(bool enable) {
  SetEnabled(enable);
  SetImageColor(enable ? Color::White() : disableGray ? kGrayMarker : kDarkened);
}

void CommonButton::ToGray() { SetImageColor(kGrayMarker); }

void CommonButton::ToNormal() { SetImageColor(Color::White()); }

void CommonButton::SetImageColor(const Color& color) {
  if (const auto image = GetComponent<Image>()) image->SetColor(color);
}

void CommonButton::OnPointerDown(const PointerEventData& event) {
  Button::OnPointerDown(event);
  m_IsLongPress = false;
  CancelLongPress();
  m_LongPressWait = velmora::StartRoutine(WhileEnabled(), WaitForLongPress());
  OnPress.Invoke(true);
  OnPressDown.Invoke();
}

Routine CommonButton::WaitForLongPress() {
  co_await Seconds(longPressTime);
  m_IsLongPress = true;
  OnLongPress.Invoke();
}

void CommonButton::OnPointerUp(const PointerEventData& event) {
  Button::OnPointerUp(event);
  CancelLongPress();
  OnPress.Invoke(false);
  OnPressUp.Invoke();
}

void CommonButton::OnPointerExit(const PointerEventData& event) {
  Button::OnPointerExit(event);
  CancelLongPress();
}

void CommonButton::OnPointerClick(const PointerEventData& event) {
  if (!std::exchange(m_IsLongPress, false)) Button::OnPointerClick(event);
}

}  // namespace velmora
