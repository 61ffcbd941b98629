#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace velmora {

// A slider between a decrease and an increase button.
class ExtendedSlider : public UIBehaviour {
 public:
  VELMORA_COMPONENT(ExtendedSlider)

  Handle<velmora::Slider> Slider;
  Handle<Button> Decrease;
  Handle<Button> Increase;
  // Each takes the place of its button's own step, which is a hundredth, or 1 on a slider of whole numbers.
  NotCloned<Action> onDecrease;
  NotCloned<Action> onIncrease;

  bool Interactable() const { return Slider && Slider->Interactable(); }
  void SetInteractable(bool interactable);
  Signal<float>& onValueChanged() const { return Slider->OnValueChanged; }
  // Sets the slider's value, held between 0 and 1.
  void OnValueChange(float value);

 protected:
  void Remap(const CloneMap& map) override { map(Slider, Decrease, Increase); }
  void Awake() override;

 private:
  void Step(const Action& replacement, float direction);
};

}  // namespace velmora
