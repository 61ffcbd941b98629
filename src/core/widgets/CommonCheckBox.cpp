/*
 * Keeps a checked flag and its picture in step, and flips both when the button on the same object
 * is clicked.
 */
#include "core/widgets/CommonCheckBox.h"

namespace velmora {

void CommonCheckBox::SetCheck(bool check) {
  m_bCheck = check;
  if (CheckImage) CheckImage->SetActive(check);
}

void CommonCheckBox::OnAttached() {
  UIBehaviour::OnAttached();
  m_Button = Object().GetOrAddComponent<CommonButton>();
}

void CommonCheckBox::Awake() { m_Button->OnClick.Add(this, &Self::Flip); }

void CommonCheckBox::OnDisable() {
  if (m_Button) m_Button->SetEnabled(false);
}

void CommonCheckBox::Flip() {
  // Changed before the signal, so that a listener that asks IsChecked gets the new state.
  SetCheck(!m_bCheck);
  OnChange.Invoke(m_bCheck);
}

VELMORA_DEFINE_COMPONENT(CommonCheckBox);

}  // namespace velmora
