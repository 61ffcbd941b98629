/*
 * Lets the player choose an amount of one soldier kind with a slider or its two step buttons. The
 * slider works in fractions from 0 to 1, while the row keeps whole soldiers, so each path converts
 * between them. Steps and drags end in SliderChanged, which stores the amount, shows it and calls
 * the owner's callback. Reset has to give the kind and the maximum before the fractions mean
 * anything.
 */
#include "panels/army/SoldierSelectItem.h"

#include "base/Numeric.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "models/city/SoldierHelper.h"
#include "ui/widgets/ExtendedSlider.h"

namespace velmora {

SoldierSelectItem::SoldierSelectItem(const Handle<SceneObject>& go, ValueChanged valueChangeCallback)
    : gameObject(go),
      m_Rc(go->GetComponent<ReferenceCollector>()),
      m_ValueChangedAction(std::move(valueChangeCallback)) {
  m_View.Bind(*m_Rc);
  go->SetActive(true);
  m_View.Slider->onDecrease = Action(this, &SoldierSelectItem::OnSliderDecrease);
  m_View.Slider->onIncrease = Action(this, &SoldierSelectItem::OnSliderIncrease);
  m_View.Slider->onValueChanged().Add(this, &SoldierSelectItem::SliderChanged);
}

void SoldierSelectItem::Reset(int armyId, int maxValue, int curValue) {
  // The army id is split into type and level, so both overloads share one path.
  Reset(SoldierHelper::GetSoldierType(armyId), SoldierHelper::GetSoldierLevel(armyId), maxValue, curValue);
}

void SoldierSelectItem::Reset(Msg::ESoldierType soldierType, int soldierLevel, int maxValue, int curValue) {
  m_SoldierType = soldierType;
  m_SoldierLevel = soldierLevel;
  // Set before SetCurValue, which checks the amount against this maximum and divides by it.
  m_MaxValue = maxValue;
  SetCurValue(curValue);
  Utility::SetSprite(m_View.SoliderTypeImage, SoldierHelper::GetSoldierTypeImagePath(soldierType));
  m_View.NameAndLevelTxt->SetText(Localize("TerritorialWatersText5", soldierLevel) +
                                  SoldierHelper::GetSoldierName(soldierType));
}

void SoldierSelectItem::SetCurValue(int curValue) {
  if (curValue > m_MaxValue) return;
  m_CurValue = curValue;
  ShowAmount();
  // The text is already written by now; moving the slider can lead back into SliderChanged, which
  // derives the same amount from the fraction.
  SetSliderValue();
}

void SoldierSelectItem::SetInteractable(bool interactable) {
  m_View.Slider->SetInteractable(interactable);
  const auto fill = m_View.Slider->Slider->Bar->GetComponent<Image>();
  // The bar's image is greyed to show that the slider does not react.
  interactable ? Utility::ToNormal(fill) : Utility::ToGray(fill);
}

void SoldierSelectItem::SetSliderValue() {
  // A maximum of 0 puts the slider at its start and avoids a division by zero.
  m_View.Slider->OnValueChange(m_MaxValue > 0 ? static_cast<float>(m_CurValue) / static_cast<float>(m_MaxValue) : 0);
}

// The slider keeps itself within its ends.
void SoldierSelectItem::OnSliderDecrease() {
  // A step goes through the slider and does not touch m_CurValue here: at 50 of 200 it asks for 49
  // / 200, or 0.245.
  if (m_MaxValue != 0)
    m_View.Slider->OnValueChange(static_cast<float>(m_CurValue - 1) / static_cast<float>(m_MaxValue));
}

void SoldierSelectItem::OnSliderIncrease() {
  if (m_MaxValue != 0)
    m_View.Slider->OnValueChange(static_cast<float>(m_CurValue + 1) / static_cast<float>(m_MaxValue));
}

void SoldierSelectItem::SliderChanged(float value) {
  // The added half rounds to the nearest soldier, so a fraction slightly off through float
  // division still gives the intended number: 0.245 * 200 + 0.5 is 49.5, which becomes 49.
  m_CurValue = ToInt(Clamp01(value) * static_cast<float>(m_MaxValue) + 0.5f);
  ShowAmount();
  m_ValueChangedAction(m_SoldierType, m_SoldierLevel, m_CurValue);
}

void SoldierSelectItem::ShowAmount() { m_View.AmountValue->SetText(std::to_string(m_CurValue)); }

}  // namespace velmora
