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
  m_Writer = RC().Get<InputField>("Writer");
  m_Writer->OnValueChanged.Add(this, &Self::NameEndEdit);
  m_ConfirmBtn = RC().Get<CommonButton>("ConfirmBtn");
  m_ConfirmBtn->OnClick.Add(this, &Self::OnCnfirm);
  RC().Get<Button>("LargeComfirmBtn")->OnClick.Add(this, &Self::OnCnfirm);
  RC().Get<Button>("RandomBtn")->OnClick.Add(this, [this] { m_Writer->SetText(ChangeFleetNameHelper::RandomName()); });
  for (const char* button : {"CloseBtn", "CancelBtn", "Mask"})
    RC().Get<Button>(button)->OnClick.Add(this, &Self::OnEscape);
}

void ConfirmChangeNameFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto param = OpenedWith<Param>(userData);
  if (!param) return Close();
  m_Param = *param;
  RC().Get("RandomBtn")->SetActive(m_Param.CanRandomName);
  RC().Get("GuideEffect")->SetActive(m_Param.IsGuide);
  RC().Get("LargeComfirmBtn")->SetActive(m_Param.IsMustChange);
  for (const char* button : {"CloseBtn", "CancelBtn", "ConfirmBtn"}) RC().Get(button)->SetActive(!m_Param.IsMustChange);
  RC().Get<Text>("Title")->SetText(m_Param.m_Title);
  RC().Get<Text>("Desc")->SetText(m_Param.m_Desc);
  std::visit([this](const auto& words) { m_Writer->SetText(words); }, m_Param.m_Originate);

  RC().Get("Cost")->SetActive(m_Param.m_NeedCost);
  if (m_Param.m_NeedCost) {
    WhileOpen().Subscribe<UserBagModel::EAUserItemRefresh>(this, &Self::RefleshCost);
    WhileOpen().Subscribe<UserCurrency::EAUserCurrencyRefresh>(this, &Self::RefleshCost);
    ShowCost();
  }
  // A player who cannot pay may still try, and is then told what is short.
  m_IsCoolingDown = m_Param.IsTimeLmt;
  m_ConfirmBtn->SetEnable(!m_IsCoolingDown);
  RC().Get("Time")->SetActive(false);
}

void ConfirmChangeNameFormController::OnClose(const UserData& userData) {
  RC().Get<CommonTimer>("Timer")->StopTimer();
  UGuiFormController::OnClose(userData);
}

void ConfirmChangeNameFormController::OnEscape() {
  if (!m_Param.IsMustChange) Close();
}

void ConfirmChangeNameFormController::SetLastTime(int64_t totalTime, int64_t needTime) {
  RC().Get("Time")->SetActive(true);
  const auto timer = RC().Get<CommonTimer>("Timer");
  timer->OnFinish = Action(this, &Self::RefreshTime);
  timer->StartTimer(static_cast<float>(needTime), static_cast<float>(totalTime), 1);
}

void ConfirmChangeNameFormController::RefreshTime() {
  m_IsCoolingDown = false;
  m_ConfirmBtn->SetEnable(true);
}

void ConfirmChangeNameFormController::NameEndEdit(const std::string& text) {
  const std::string trimmed(Trim(text));
  if (trimmed != text) m_Writer->SetText(trimmed);
}

void ConfirmChangeNameFormController::OnCnfirm() {
  RC().Get("GuideEffect")->SetActive(false);
  m_Param.m_Confirm(m_Writer->GetText());
  if (m_Param.CloseUiWhenComfirm && IsOpen()) Close();
}

void ConfirmChangeNameFormController::RefleshCost() { m_ConfirmBtn->SetEnable(ShowCost() && !m_IsCoolingDown); }

bool ConfirmChangeNameFormController::ShowCost() {
  return SlgPropHelper::CostSlgprop(m_Param.m_ItemId, m_Param.m_ItemNum, RC().Get<Image>("CostImage"),
                                    RC().Get<Text>("CostInfo"), RC().Get<Text>("CostNum"));
}

ConfirmChangeNameFormController::Parameters ConfirmChangeNameFormController::Sample() {
  Param rename;
  rename.m_ItemId = 1002;
  rename.m_ItemNum = 1;
  rename.m_Title = "Rename";
  rename.m_Desc = FormControllerRegistry::kLongSampleText;
  return rename;
}

}  // namespace velmora
