#pragma once

#include "engine/ui/InputField.h"
#include "engine/ui/UIBehaviour.h"

namespace velmora {

// An input field that tells when it gains and loses the keyboard. Every <InputField> of a template is one.
class CommonInputField : public InputField {
 public:
  VELMORA_COMPONENT(CommonInputField)

  Signal<> SelectEvent;
  Signal<> DeselectEvent;

  void OnSelect() override;
  void OnDeselect() override;
};

// Keeps the input field of its object to a number that is not too large.
class InputFloatLimit : public UIBehaviour {
 public:
  VELMORA_COMPONENT(InputFloatLimit)

  // Replaces a text that is no number.
  float DefaultNum = 0;
  float LimitNum = 0;
  // Replaces a number above the limit.
  float ResetNum = 0;
  // Digits after the point.
  int Precision = 0;

 protected:
  void Awake() override;

 private:
  char32_t Filter(const std::string& text, int caret, char32_t typed) const;
  void Correct(const std::string& text) const;
};

// Keeps the input field of its object to the letters from A to Z.
class InputLetters : public UIBehaviour {
 public:
  VELMORA_COMPONENT(InputLetters)

 protected:
  void Awake() override;
};

}  // namespace velmora
