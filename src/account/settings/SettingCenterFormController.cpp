/*
 * Serves as the settings hub: it wires four entry buttons to their forms through SettingsMenu, and
 * adds the notices, the terms button and a tap counter that redirects the terms button. OnInit
 * does the wiring once. OnOpen starts the counter again, hides the terms button and subscribes to
 * the reset message.
 */
#include "account/settings/SettingCenterFormController.h"

#include "account/settings/SettingsMenu.h"
#include "core/services/localization/Localize.h"
#include "engine/ui/Button.h"
#include "game/ErrorCodeManager.h"
#include "game/network/HotFixNetworkHelper.h"
#include "game/sdk/PlatformSDK.h"
#include "game/sdk/SDKComponent.h"
#include "messages/Session.h"
#include "models/ModelManager.h"
#include "models/account/GameNoticeModel.h"
#include "ui/UIExtension.h"
#include "ui/dialogs/PromptMessageFormController.h"
#include "ui/ids/account/Notices.h"
#include "ui/ids/account/Settings.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {
namespace {

// This many taps on the unmarked button turn the terms button into the way to the operator's console.
constexpr int kOperatorTapCount = 7;

}  // namespace

void SettingCenterFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  BindSettingsEntries(SettingsEntries::Of(m_View));
  m_View.BtnNotice->OnClick.Add(this, &SettingCenterFormController::OnClickNotice);
  m_View.BtnTerms->OnClick.Add(this, &SettingCenterFormController::OnClickTerms);
  m_View.GMButton->OnClick.Add(this, [this] { ++m_GmCount; });
}

void SettingCenterFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  m_GmCount = 0;
  m_View.BtnTerms.Object()->SetActive(false);
  // The subscription lives in the WhileOpen scope, so a reset message that arrives while the form
  // is closed brings up no prompt from here.
  HotfixMain::NetHelper().AddHandler(WhileOpen(), this);
}

void SettingCenterFormController::OnBack(const UserData& userData) {
  UGuiFormController::OnBack(userData);
  m_GmCount = 0;
}

void SettingCenterFormController::On(const Msg::NsResetPlayer&) {
  UIExtension::OpenUIForm(UIFormId::PromptMessage,
                          PromptMessageParam{Localize("Settings_ResetTitle"), Localize("Settings_ResetDone")});
}

void SettingCenterFormController::OnClickNotice() {
  // With no notices a short message replaces the form, which would otherwise open on an empty
  // list.
  if (ModelManager::Get<GameNoticeModel>().NoticeValueList().empty()) {
    ErrorCodeManager::ShowLocalizedMessage("NoticeTip1");
  } else {
    UIExtension::OpenUIForm(UIFormId::GameNotice);
  }
}

void SettingCenterFormController::OnClickTerms() {
  // The count must match exactly: six taps or eight lead to the privacy details, seven to the
  // console. Opening the form or going back sets it to zero.
  if (m_GmCount == kOperatorTapCount) {
    UIExtension::OpenUIForm(UIFormId::GMInput);
  } else {
    HotfixMain::SDK().Get<PlatformSDK>()->OpenPrivacyDetails();
  }
}

}  // namespace velmora
