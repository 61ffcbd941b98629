#pragma once

#include "base/Signal.h"
#include "engine/ui/Selectable.h"

namespace velmora {

class Slider : public Selectable, public IDragHandler {
 public:
  VELMORA_COMPONENT(Slider)

  // Raised at once by every change of the value, whether the player, the code or a new limit makes it.
  Signal<float> OnValueChanged;
  bool WholeNumbers = false;
  Axis Direction = kHorizontal;
  // The bar grows, and the knob travels, within its own parent.
  Handle<RectTransform> Bar;
  Handle<RectTransform> Knob;

  float Value() const { return m_Value; }
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float NormalizedValue() const;
  void SetNormalizedValue(float fraction) { SetValue(Lerp(m_Min, m_Max, fraction)); }

  float MinValue() const { return m_Min; }
  float MaxValue() const { return m_Max; }
  void SetMinValue(float min) { SetRange(min, m_Max); }
  void SetMaxValue(float max) { SetRange(m_Min, max); }
  void SetRange(float min, float max);

  void OnPointerDown(const PointerEventData& event) override;
  void OnDrag(const PointerEventData& event) override { Follow(event); }

 protected:
  void Remap(const CloneMap& map) override { map(Bar, Knob); }

 private:
  void Follow(const PointerEventData& event);
  void ShowValue();

  float m_Value = 0;
  float m_Min = 0;
  float m_Max = 1;
};

}  // namespace velmora
