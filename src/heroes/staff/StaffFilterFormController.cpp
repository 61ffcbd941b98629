/*
 * Shows a hero filter as toggles and returns it as two bit masks. Opening sets the toggles from
 * the masks received, and confirming reads them back, hands both to the opener's callback and
 * closes. The close button leaves without calling it.
 */
#include "heroes/staff/StaffFilterFormController.h"

#include "base/Containers.h"
#include "base/Format.h"
#include "core/widgets/CommonButton.h"
#include "engine/ui/Toggle.h"

namespace velmora {
namespace {

// The rarities' toggles, by their bit in the filter.
using RarityToggle = decltype(StaffFilterView::SSR) StaffFilterView::*;
// The order is the contract: index 0 is bit value 1, index 3 is 8, matching the Rarity values.
constexpr RarityToggle kRarities[] = {&StaffFilterView::SSR, &StaffFilterView::SR, &StaffFilterView::R,
                                      &StaffFilterView::N};

}  // namespace

void StaffFilterFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.Close->OnClick.Add(this, &Self::Close);
  m_View.Reset->OnClick.Add(this, &Self::Reset);
  m_View.Confirm->OnClick.Add(this, &Self::Confirm);
}

void StaffFilterFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  m_Parameters = OpenedWith(userData, Parameters());
  for (int bit = 0; bit < CountOf(kRarities); ++bit)
    (m_View.*kRarities[bit])->SetIsOn((m_Parameters.rarity_ >> bit & 1) != 0);
  // A star_ of 7 turns on the first three toggles and turns off the rest.
  for (int bit = 0; bit < CountOf(m_View.Star); ++bit) m_View.Star[bit]->SetIsOn((m_Parameters.star_ >> bit & 1) != 0);
}

void StaffFilterFormController::Reset() {
  // Only the toggles change; the opener hears nothing until Confirm.
  for (const RarityToggle rarity : kRarities) (m_View.*rarity)->SetIsOn(true);
  for (const auto& star : m_View.Star) star->SetIsOn(true);
}

void StaffFilterFormController::Confirm() {
  int rarity = 0;
  int star = 0;
  for (int bit = 0; bit < CountOf(kRarities); ++bit) rarity |= (m_View.*kRarities[bit])->IsOn() ? 1 << bit : 0;
  for (int bit = 0; bit < CountOf(m_View.Star); ++bit) star |= m_View.Star[bit]->IsOn() ? 1 << bit : 0;
  m_Parameters.Callback(rarity, star);
  Close();
}

}  // namespace velmora
