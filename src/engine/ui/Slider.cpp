/*
 * Keeps a value within its limits and shows it through the anchors of the bar and knob. Presses
 * and drags become a fraction of the track, which ends in SetValue like a change from code.
 */
#include "engine/ui/Slider.h"

#include "base/Numeric.h"

namespace velmora {

void Slider::SetValue(float value) {
  const float before = m_Value;
  SetValueWithoutNotify(value);
  if (m_Value != before) OnValueChanged.Invoke(m_Value);
}

void Slider::SetValueWithoutNotify(float value) {
  // A value that is not a number would pass through a clamp's comparisons, so it becomes the lower
  // limit.
  m_Value = std::isnan(value) ? m_Min : Clamp(value, m_Min, m_Max);
  if (WholeNumbers) m_Value = std::nearbyint(m_Value);
  ShowValue();
}

float Slider::NormalizedValue() const { return m_Max > m_Min ? Clamp01((m_Value - m_Min) / (m_Max - m_Min)) : 0; }

void Slider::SetRange(float min, float max) {
  m_Min = min;
  m_Max = max;
  // Brings the old value into the new limits: 8 becomes 5 when the range shrinks to 0 to 5, and
  // listeners hear of it.
  SetValue(m_Value);
}

void Slider::OnPointerDown(const PointerEventData& event) {
  Selectable::OnPointerDown(event);
  Follow(event);
}

void Slider::Follow(const PointerEventData& event) {
  if (!IsUsable()) return;
  const Handle<RectTransform>& part = Knob ? Knob : Bar;
  // The track is the parent that the part's anchors refer to, so the knob lands under the finger.
  RectTransform& track = part && part->Parent() ? *part->Parent() : Transform();
  const auto point = track.ScreenToLocal(event.Position);
  const Rect rect = track.Rules().Padding.Inset(track.LocalRect());
  if (point && rect.Size()[Direction] > 0)
    SetNormalizedValue((*point - rect.Min())[Direction] / rect.Size()[Direction]);
}

void Slider::ShowValue() {
  const auto span = [this](RectTransform& part, float from, float to) {
    Vector2 min = part.AnchorMin();
    Vector2 max = part.AnchorMax();
    min[Direction] = from;
    max[Direction] = to;
    part.SetAnchors(min, max);
  };
  const float fraction = NormalizedValue();
  if (Knob) span(*Knob, fraction, fraction);
  // Anchors that meet would make the bar as long as its picture.
  if (Bar) span(*Bar, 0, std::max(fraction, std::numeric_limits<float>::epsilon()));
}

VELMORA_DEFINE_COMPONENT(Slider);

}  // namespace velmora
