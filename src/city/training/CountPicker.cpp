/*
 * Leads each change from the slider, its buttons or the input field through Pick, which clamps the
 * number, writes it to both controls without notifying them, and calls the owner only if the
 * number differs. That silent writing keeps the controls from setting each other off in a loop.
 */
#include "city/training/CountPicker.h"

#include "base/Numeric.h"
#include "base/Parse.h"
#include "engine/ui/InputField.h"
#include "ui/widgets/ExtendedSlider.h"

namespace velmora {

void CountPicker::Bind(Handle<ExtendedSlider> slider, Handle<InputField> input, Action onChanged) {
  m_Slider = std::move(slider);
  m_Input = std::move(input);
  m_OnChanged = std::move(onChanged);
  m_Slider->onValueChanged().Add(this, &CountPicker::OnSlide);
  m_Slider->onDecrease = Action(this, [this] { Pick(m_Value - 1); });
  m_Slider->onIncrease = Action(this, [this] { Pick(m_Value + 1); });
  m_Input->OnValueChanged.Add(this, &CountPicker::OnType);
  m_Input->OnEndEdit.Add(this, &CountPicker::ShowInInput);
}

void CountPicker::Reset(int min, int max) {
  m_Min = min;
  // A top below the bottom is raised to it, so Reset(1, 0) leaves just 1 to pick.
  m_Value = m_Max = std::max(min, max);
  ShowOnSlider();
  ShowInInput();
}

void CountPicker::Pick(int value) {
  const int before = std::exchange(m_Value, Clamp(value, m_Min, m_Max));
  ShowOnSlider();
  ShowInInput();
  if (m_Value != before) m_OnChanged();
}

// The fraction is of the top, not of the span, and is rounded up: with a top of 10, 0.31 gives 4.
// A result below the bottom is raised by Pick.
void CountPicker::OnSlide(float fraction) { Pick(CeilToInt(Clamp01(fraction) * static_cast<float>(m_Max))); }

void CountPicker::OnType(const std::string& text) {
  const bool emptied = text.empty();
  // Text that does not parse as a number picks the bottom of the range.
  Pick(TryParse<int>(text).value_or(m_Min));
  // The player is about to type another number, and a digit put there now would become part of it.
  if (emptied) m_Input->SetTextWithoutNotify("");
}

void CountPicker::ShowOnSlider() {
  m_Slider->Slider->SetValueWithoutNotify(m_Max > 0 ? static_cast<float>(m_Value) / static_cast<float>(m_Max) : 0);
}

void CountPicker::ShowInInput() { m_Input->SetTextWithoutNotify(std::to_string(m_Value)); }

}  // namespace velmora
