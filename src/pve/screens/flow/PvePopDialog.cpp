/*
 * Puts a question over an element of the host's template and returns the answer as a number. Init
 * must come first, since Show and UseInstance use the stored parts without checking them.
 */
#include "pve/screens/flow/PvePopDialog.h"

namespace velmora {

void PvePopDialog::Init(const Parts& parts) {
  m_Parts = parts;
  parts.Root->SetActive(false);
  parts.Mask->OnClick.Set(Action(this, &PvePopDialog::Hide));
  parts.Back->OnClick.Set(Action(this, &PvePopDialog::Hide));
}

void PvePopDialog::Hide() {
  // The check allows a call before Init.
  if (m_Parts.Root) m_Parts.Root->SetActive(false);
}

// With a count of 5, the two buttons confirm 5 or 1. With a count of 1, only OnlyOne appears.
void PvePopDialog::Show(const ShownText& text, int count, const Confirm& confirm, const Action&) {
  m_Parts.DecomposeAll->Object().SetActive(count > 1);
  m_Parts.DecomposeOne->Object().SetActive(count > 1);
  m_Parts.OnlyOne->Object().SetActive(count == 1);
  m_Parts.DecomposeAll->OnClick.Set(Action(this, [confirm, count] { confirm(count); }));
  m_Parts.DecomposeOne->OnClick.Set(Action(this, [confirm] { confirm(1); }));
  m_Parts.OnlyOne->OnClick.Set(Action(this, [confirm] { confirm(1); }));
  m_Parts.PopDialogDesc->SetText(text);
  m_Parts.Root->SetActive(true);
}

// DecomposeAll serves as yes and DecomposeOne as no.
void PvePopDialog::UseInstance(const ShownText& text, int, const Confirm& confirm, const Action&) {
  m_Parts.DecomposeAll->Object().SetActive(true);
  m_Parts.DecomposeOne->Object().SetActive(true);
  m_Parts.OnlyOne->Object().SetActive(false);
  m_Parts.DecomposeAll->OnClick.Set(Action(this, [this, confirm] {
    confirm(0);
    Hide();
  }));
  m_Parts.DecomposeOne->OnClick.Set(Action(this, &PvePopDialog::Hide));
  m_Parts.PopDialogDesc->SetText(text);
  m_Parts.Root->SetActive(true);
}

}  // namespace velmora
