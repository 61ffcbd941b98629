/*
 * Steps a slider down and up from two buttons, and greys the knob and both buttons when the
 * control is switched off. Each click goes through Step, where a replacement action takes over
 * before the slider is moved.
 */
#include "ui/widgets/ExtendedSlider.h"

#include "core/services/objects/SpriteUtility.h"
#include "engine/ui/Image.h"

namespace velmora {
namespace {

constexpr float kStep = 0.01f;

void ShowUsable(const Handle<Component>& part, bool usable) {
  if (const auto image = part ? part->GetComponent<Image>() : nullptr)
    usable ? Utility::ToNormal(image) : Utility::ToGray(image);
}

}  // namespace

void ExtendedSlider::Awake() {
  if (Decrease) Decrease->OnClick.Add(this, [this] { Step(onDecrease, -1); });
  if (Increase) Increase->OnClick.Add(this, [this] { Step(onIncrease, 1); });
}

void ExtendedSlider::SetInteractable(bool interactable) {
  if (Slider) {
    Slider->SetInteractable(interactable);
    ShowUsable(Slider->Knob, interactable);
  }
  ShowUsable(Decrease, interactable);
  ShowUsable(Increase, interactable);
}

void ExtendedSlider::OnValueChange(float value) {
  if (Slider) Slider->SetValue(Clamp01(value));
}

void ExtendedSlider::Step(const Action& replacement, float direction) {
  // This is false without a slider too, so the dereferences below need no test of their own.
  if (!Interactable()) return;
  if (replacement) return replacement();
  // A click takes 0.50 to 0.51 or 0.49, or 3 to 4 or 2 on whole numbers.
  Slider->SetValue(Slider->Value() + direction * (Slider->WholeNumbers ? 1 : kStep));
}

VELMORA_DEFINE_COMPONENT(ExtendedSlider);

}  // namespace velmora
