/*
 * Adds focus signals to the engine's input field and attaches restrictions to the field on the
 * same object. The float limit works in two stages: the validator set in Awake rules on each typed
 * character, then Correct repairs the whole text whenever it changes.
 */
#include "ui/widgets/CommonInputField.h"

#include "base/Format.h"
#include "base/Parse.h"

namespace velmora {
namespace {

constexpr char32_t kRefused = 0;
constexpr char32_t kLastAscii = 0x7F;

char32_t LetterOnly(const std::string&, int, char32_t typed) {
  return (typed >= 'A' && typed <= 'Z') || (typed >= 'a' && typed <= 'z') ? typed : kRefused;
}

}  // namespace

void CommonInputField::OnSelect() {
  InputField::OnSelect();
  SelectEvent.Invoke();
}

void CommonInputField::OnDeselect() {
  InputField::OnDeselect();
  DeselectEvent.Invoke();
}

void InputFloatLimit::Awake() {
  const auto field = GetComponent<InputField>();
  if (!field) return;
  field->OnValidateInput = InputField::Validator(this, &InputFloatLimit::Filter);
  field->OnValueChanged.Add(this, &InputFloatLimit::Correct);
}

char32_t InputFloatLimit::Filter(const std::string& text, int, char32_t typed) const {
  // The cast to char below keeps only ASCII intact, so anything beyond it is turned away first.
  if (typed > kLastAscii) return kRefused;
  const std::string candidate = text + static_cast<char>(typed);
  const size_t point = candidate.find('.');
  // With a Precision of 2, "1.25" has 4 - 1 - 1 = 2 digits after the point and passes, while
  // "1.256" has 3 and is refused.
  const bool tooPrecise = point != std::string::npos && std::cmp_greater(candidate.size() - point - 1, Precision);
  return TryParse<float>(candidate) && !tooPrecise ? typed : kRefused;
}

void InputFloatLimit::Correct(const std::string& text) const {
  const auto field = GetComponent<InputField>();
  const auto value = TryParse<float>(text);
  if (!value) {
    field->SetText(Format("{0}", DefaultNum));
  } else if (*value > LimitNum) {
    field->SetText(Format("{0}", ResetNum));
  } else if (text.size() > 1 && text.starts_with('0') && text.find('.') == std::string::npos) {
    // Drops one leading zero: "05" becomes "5", while "0" and "0.5" stay.
    field->SetText(text.substr(1));
  }
}

void InputLetters::Awake() { GetComponent<InputField>()->OnValidateInput = InputField::Validator(&LetterOnly); }

VELMORA_DEFINE_COMPONENT(CommonInputField);
VELMORA_DEFINE_COMPONENT(InputFloatLimit);
VELMORA_DEFINE_COMPONENT(InputLetters);

}  // namespace velmora
