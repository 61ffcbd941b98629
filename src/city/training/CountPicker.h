#pragma once

#include <string>

#include "base/Delegate.h"
#include "base/Trackable.h"

namespace velmora {

class ExtendedSlider;
class InputField;

// A whole number that a slider, its two buttons and an input field all set. The number is the truth and they follow it,
// so a typed one never passes through the slider's fraction.
class CountPicker : public Trackable {
 public:
  void Bind(Handle<ExtendedSlider> slider, Handle<InputField> input, Action onChanged);
  // Sets the range and picks its top, without telling the owner.
  void Reset(int min, int max);
  int Value() const { return m_Value; }

 private:
  void Pick(int value);
  void OnSlide(float fraction);
  void OnType(const std::string& text);
  void ShowOnSlider();
  void ShowInInput();

  Handle<ExtendedSlider> m_Slider;
  Handle<InputField> m_Input;
  Action m_OnChanged;
  int m_Min = 0;
  int m_Max = 0;
  int m_Value = 0;
};

}  // namespace velmora
