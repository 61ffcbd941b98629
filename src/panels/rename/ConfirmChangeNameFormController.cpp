/*
 * Shows a rename dialog whose texts, cost, buttons and confirm callback come from the
 * ConfirmChangeNameParam copied in OnOpen. The typed name is trimmed in Writer and passed to
 * m_Confirm, which leaves judging and sending it to the opener. After a refresh of items or
 * currency, ConfirmBtn depends on both the cost and the wait held in m_IsCoolingDown. With
 * IsTimeLmt set, OnOpen starts the wait but no countdown, so SetLastTime or AllowConfirm has to be
 * called afterwards to end it.
 */
#include "panels/rename/ConfirmChangeNameFormController.h"

#include "base/Strings.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "models/player/UserBagModel.h"
#include "models/player/UserCurrency.h"
#include "panels/items/SlgPropHelper.h"
#include "panels/rename/ChangeFleetNameHelper.h"

namespace velmora {

void ConfirmChangeNameFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.Writer->OnValueChanged.Add(this, &Self::NameEndEdit);
  m_View.ConfirmBtn->OnClick.Add(this, &Self::OnCnfirm);
  m_View.LargeComfirmBtn->OnClick.Add(this, &Self::OnCnfirm);
  m_View.RandomBtn->OnClick.Add(this, [this] { m_View.Writer->SetText(ChangeFleetNameHelper::RandomName()); });
  // All three go through OnEscape, so none of them can dismiss a dialog that must be answered.
  for (const Handle<CommonButton>& button :
       std::initializer_list<Handle<CommonButton>>{m_View.CloseBtn, m_View.CancelBtn, m_View.Mask})
    button->OnClick.Add(this, &Self::OnEscape);
}

void ConfirmChangeNameFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto param = OpenedWith<Param>(userData);
  if (!param) return Close();
  m_Param = *param;
  m_View.RandomBtn.Object()->SetActive(m_Param.CanRandomName);
  m_View.GuideEffect.Object()->SetActive(m_Param.IsGuide);
  m_View.LargeComfirmBtn.Object()->SetActive(m_Param.IsMustChange);
  for (const auto& button : {m_View.CloseBtn.Object(), m_View.CancelBtn.Object(), m_View.ConfirmBtn.Object()})
    button->SetActive(!m_Param.IsMustChange);
  m_View.Title->SetText(m_Param.m_Title);
  m_View.Desc->SetText(m_Param.m_Desc);
  std::visit([this](const auto& words) { m_View.Writer->SetText(words); }, m_Param.m_Originate);

  m_View.Cost.Object()->SetActive(m_Param.m_NeedCost);
  if (m_Param.m_NeedCost) {
    WhileOpen().Subscribe<UserBagModel::EAUserItemRefresh>(this, &Self::RefleshCost);
    WhileOpen().Subscribe<UserCurrency::EAUserCurrencyRefresh>(this, &Self::RefleshCost);
    ShowCost();
  }
  // A player who cannot pay may still try, and is then told what is short.
  m_IsCoolingDown = m_Param.IsTimeLmt;
  m_View.ConfirmBtn->SetEnable(!m_IsCoolingDown);
  m_View.Time.Object()->SetActive(false);
}

void ConfirmChangeNameFormController::OnClose(const UserData& userData) {
  // A countdown left running would call RefreshTime on a closed form.
  m_View.Timer.Get<CommonTimer>()->StopTimer();
  UGuiFormController::OnClose(userData);
}

void ConfirmChangeNameFormController::OnEscape() {
  if (!m_Param.IsMustChange) Close();
}

void ConfirmChangeNameFormController::SetLastTime(int64_t totalTime, int64_t needTime) {
  m_View.Time.Object()->SetActive(true);
  const auto timer = m_View.Timer.Get<CommonTimer>();
  timer->OnFinish = Action(this, &Self::RefreshTime);
  // needTime is what is left and totalTime the whole wait: SetLastTime(3600, 60) starts with 60 of
  // 3600 seconds to go and ticks once a second.
  timer->StartTimer(static_cast<float>(needTime), static_cast<float>(totalTime), 1);
}

void ConfirmChangeNameFormController::RefreshTime() {
  m_IsCoolingDown = false;
  m_View.ConfirmBtn->SetEnable(true);
}

void ConfirmChangeNameFormController::NameEndEdit(const std::string& text) {
  const std::string trimmed(Trim(text));
  // If SetText raises OnValueChanged again, the text already equals its trimmed form and the
  // second call changes nothing. For example, " Ann" becomes "Ann" in one correction.
  if (trimmed != text) m_View.Writer->SetText(trimmed);
}

void ConfirmChangeNameFormController::OnCnfirm() {
  m_View.GuideEffect.Object()->SetActive(false);
  m_Param.m_Confirm(m_View.Writer->GetText());
  // The callback may itself have closed the form, hence the IsOpen check.
  if (m_Param.CloseUiWhenComfirm && IsOpen()) Close();
}

// ShowCost stands first because it also redraws the cost; placed after the check of
// m_IsCoolingDown, it would be skipped during a wait.
void ConfirmChangeNameFormController::RefleshCost() { m_View.ConfirmBtn->SetEnable(ShowCost() && !m_IsCoolingDown); }

bool ConfirmChangeNameFormController::ShowCost() {
  return SlgPropHelper::CostSlgprop(m_Param.m_ItemId, m_Param.m_ItemNum, m_View.CostImage, m_View.CostInfo,
                                    m_View.CostNum);
}

// Fills in only the cost, the title and a long description; the other fields keep the defaults of
// ConfirmChangeNameParam.
ConfirmChangeNameFormController::Parameters ConfirmChangeNameFormController::Sample() {
  Param rename;
  rename.m_ItemId = 1002;
  rename.m_ItemNum = 1;
  rename.m_Title = "Rename";
  rename.m_Desc = FormControllerRegistry::kLongSampleText;
  return rename;
}

}  // namespace velmora
