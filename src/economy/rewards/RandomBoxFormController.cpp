/*
 * Adds two ways of closing, the background and the confirm button, to the reward list's shared
 * behaviour.
 */
#include "economy/rewards/RandomBoxFormController.h"

namespace velmora {

RandomBoxFormController::Parameters RandomBoxFormController::Sample() {
  // A crate of fish and some money.
  return {{1002, EnumValue(LootGoodsType::Slgprop), 3}, {4, EnumValue(LootGoodsType::Money), 12500}};
}

void RandomBoxFormController::OnInit(const UserData& userData, UIForm& form) {
  // The base binds m_View, so it must run before the buttons are reached.
  RewardListFormController::OnInit(userData, form);
  m_View.BG->OnClick.Add(this, &UGuiFormController::Close);
  m_View.Confirm->OnClick.Add(this, &UGuiFormController::Close);
}

}  // namespace velmora
