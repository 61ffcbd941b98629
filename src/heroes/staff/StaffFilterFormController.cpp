#include "heroes/staff/StaffFilterFormController.h"

#include "base/Format.h"
#include "core/widgets/CommonButton.h"
#include "engine/ui/Toggle.h"

namespace velmora {
namespace {

constexpr const char* kRarities[] = {"SSR", "SR", "R", "N"};
constexpr int kStars = 5;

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
  for (int bit = 0; bit < 4; ++bit) RC().Get<Toggle>(kRarities[bit])->SetIsOn((m_Parameters.rarity_ >> bit & 1) != 0);
  for (int bit = 0; bit < kStars; ++bit)
    RC().Get<Toggle>(Format("Star{0}", bit + 1))->SetIsOn((m_Parameters.star_ >> bit & 1) != 0);
}

void StaffFilterFormController::Reset() {
  for (const char* rarity : kRarities) RC().Get<Toggle>(rarity)->SetIsOn(true);
  for (int star = 1; star <= kStars; ++star) RC().Get<Toggle>(Format("Star{0}", star))->SetIsOn(true);
}

void StaffFilterFormController::Confirm() {
  int rarity = 0;
  int star = 0;
  for (int bit = 0; bit < 4; ++bit) rarity |= RC().Get<Toggle>(kRarities[bit])->IsOn() ? 1 << bit : 0;
  for (int bit = 0; bit < kStars; ++bit) star |= RC().Get<Toggle>(Format("Star{0}", bit + 1))->IsOn() ? 1 << bit : 0;
  m_Parameters.Callback(rarity, star);
  Close();
}

}  // namespace velmora
