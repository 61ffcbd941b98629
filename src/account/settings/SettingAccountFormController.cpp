/*
 * Shows the player's platform account and links the game to it. OnOpen starts the SDK if need be,
 * and its events lead on: a finished start may lead to a tourist login, and a successful login to
 * BindAccount, which posts the ids to the account server. The answer confirms the identity, calls
 * for a new login or leads to the SDK's data being cleared. The binding button takes another path,
 * from the SDK through OnBindResult to UserInfo.
 */
#include "account/settings/SettingAccountFormController.h"

#include "account/AccountServer.h"
#include "account/FormParts.h"
#include "base/Containers.h"
#include "core/services/web/WebRequestComponent.h"
#include "data/TableConst.h"
#include "engine/text/Markup.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/GameSetting.h"
#include "game/ProcedureEvents.h"
#include "game/sdk/SDKComponent.h"
#include "messages/Session.h"
#include "models/ModelManager.h"
#include "models/player/UserInfo.h"
#include "platform/Analytics.h"

namespace velmora {
namespace {

// The platform account has a character of its own, which the player must now log in to.
constexpr std::string_view kLogInAgain = "203";

// These replies are bare codes, so the whole text is compared, before ReadReply tries to take it
// apart.
bool IsRefusal(std::string_view reply) { return reply == "201" || reply == "202"; }

}  // namespace

void SettingAccountFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  PlatformSDK* sdk = HotfixMain::SDK().Get<PlatformSDK>().Get();
  m_PlatformSDK = *sdk;
  m_View.RewardNum->SetText(std::to_string(GetIntConst(TableConst::BindAccountReward)));
  m_View.BtnClose->OnClick.Add(this, &Self::Close);
  m_View.BtnReTry->OnClick.Add(this, &Self::OnClickRetry);
  m_View.BtnBinding->OnClick.Add(sdk, &PlatformSDK::SDKBindAccount);
  m_View.BtnSwitch->OnClick.Add(sdk, &PlatformSDK::SwtichAccount);
  m_View.BtnUserCenter->OnClick.Add(sdk, &PlatformSDK::OpenUserCenter);

  // Subscribed once in OnInit and not through WhileOpen, so a login or web reply that comes after
  // the form is closed can still be handled.
  m_WhileLoaded.Subscribe<PlatformSDK::EAInit>(this, &Self::OnSDKInited);
  m_WhileLoaded.Subscribe<PlatformSDK::EALoginResult>(this, &Self::OnLoginResult);
  m_WhileLoaded.Subscribe<PlatformSDK::EAPrivateResult>(this, &Self::OnPrivateResult);
  m_WhileLoaded.Subscribe<PlatformSDK::EABindAccount>(this, &Self::OnBindResult);
  m_WhileLoaded.Subscribe<WebRequestSuccessEventArgs>(this, &Self::OnWebRequestSuccess);
  m_WhileLoaded.Subscribe<WebRequestFailureEventArgs>(this, &Self::OnWebRequestFailure);
}

void SettingAccountFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const UserInfo& user = ModelManager::Get<UserInfo>();
  m_View.LabUserName->SetText(user.UserName);
  m_View.LabUserWorld->SetText(Localize("AccountSettings_world", user.ServerId));
  m_View.LabUserLv->SetText(Localize("MainCityLevel", user.UserLevel));
  ShowHeadIcon(m_View.HeadIcon, user.UserIcon);
  UpdatePlatformInfo();
  // Starts the SDK if it is neither ready nor starting. The state drawn just before is then drawn
  // again by OnSDKInited.
  OnClickRetry();
}

void SettingAccountFormController::UpdatePlatformInfo() {
  // A login counts only when the SDK is initialized as well. One of three states results: not
  // logged in, a tourist who may bind or switch, or a bound account.
  const bool isLoggedIn = m_PlatformSDK->IsInited && m_PlatformSDK->IsLogined;
  const bool isTourist = m_PlatformSDK->IsTourist;
  m_View.UnLogin.Object()->SetActive(!isLoggedIn);
  m_View.UnBind.Object()->SetActive(isLoggedIn && isTourist);
  m_View.SwitchAccount.Object()->SetActive(isLoggedIn && isTourist);
  m_View.Binded.Object()->SetActive(isLoggedIn && !isTourist);
  m_View.AccountInfo.Object()->SetActive(isLoggedIn);
  m_View.AccountInfo->SetText(isTourist ? Localize("SDKGameWaring_6")
                                        : Localize("SDKGameWaring_9") + m_PlatformSDK->AccountName);
}

void SettingAccountFormController::OnClickRetry() {
  // Both flags are needed: Initing prevents a second start while the first is running, and
  // IsInited prevents one after it.
  if (!m_PlatformSDK->Initing && !m_PlatformSDK->IsInited) m_PlatformSDK->InitSDK();
}

void SettingAccountFormController::OnSDKInited() {
  UpdatePlatformInfo();
  // The automatic tourist login is left out when the stored SDK_LOGINED flag is set, even if the
  // SDK has nobody logged in at this moment.
  if (!m_PlatformSDK->IsLogined && !GameSetting::GetBool(GameSetting::SDK_LOGINED)) m_PlatformSDK->LoginTourist();
}

void SettingAccountFormController::OnLoginResult(const PlatformSDK::EALoginResult& login) {
  // After a success the view waits for the account server, and OnWebRequestSuccess redraws it; a
  // failed login sends no request, so it is redrawn here.
  if (login.Result) {
    BindAccount();
  } else {
    UpdatePlatformInfo();
  }
}

// Refused consent changes nothing. Given consent is stored first; a player who is already logged
// in then goes through the login again, and any other goes straight to BindAccount.
void SettingAccountFormController::OnPrivateResult(const PlatformSDK::EAPrivateResult& consent) {
  if (!consent.Result) return;
  GameSetting::SetBool(GameSetting::ACCEPT_PRIVATE, true);
  if (m_PlatformSDK->IsLogined) {
    EARelogin::Fire();
  } else {
    BindAccount();
  }
}

void SettingAccountFormController::OnBindResult(const PlatformSDK::EABindAccount& binding) {
  const PlatformSDK& sdk = *m_PlatformSDK;
  if (binding.Result) {
    // Only a binding that succeeded is reported, but the view is redrawn either way.
    UserInfo::NcUserBindAccount(sdk.AccountName, sdk.Ua, sdk.PhoneId, sdk.ChannelId, sdk.Uid);
  }
  UpdatePlatformInfo();
}

void SettingAccountFormController::BindAccount() {
  const PlatformSDK& sdk = *m_PlatformSDK;
  const std::string deviceUid = PlatformSDK::GetDeviceUid();
  Analytics::SendEvent("custom_bindaccount", {{"custom_param_uid", sdk.Uid}, {"custom_param_deviceUid", deviceUid}});
  // Holds the serial id of the latest request only. If a second is posted before the first is
  // answered, the reply to the first no longer matches and both web handlers pass over it.
  m_iBindAccountReq =
      AccountServer::Post(sdk.BindAccountUrl, Format("DeviceUid={0}&sdkUid={1}&Token={2}&Ua={3}&PhoneId={4}", deviceUid,
                                                     sdk.Uid, sdk.Token, sdk.Ua, sdk.PhoneId));
}

// Tells whether the SDK's data may stay; on false the caller clears it. A reply that can't be read
// gives false, the code for a new login fires EARelogin and gives true, and for the rest
// ConfirmIdentity decides.
bool SettingAccountFormController::CheckAccountInfo(std::string_view text) {
  const auto reply = AccountServer::ReadReply(text);
  if (!reply) return false;
  if (ValueOr(*reply, "ret") != kLogInAgain) return AccountServer::ConfirmIdentity(*reply, *m_PlatformSDK);
  EARelogin::Fire();
  return true;
}

void SettingAccountFormController::OnWebRequestSuccess(const WebRequestSuccessEventArgs& reply) {
  // The event isn't limited to this form's requests, so the serial id picks out the reply to
  // BindAccount.
  if (reply.SerialId != m_iBindAccountReq) return;
  // Tested before CheckAccountInfo so that a refusal also shows the player a message; a reply that
  // fails the check below only has the data cleared.
  if (IsRefusal(reply.WebResponseBytes)) return OnLinkRefused();
  if (!CheckAccountInfo(reply.WebResponseBytes)) m_PlatformSDK->ClearData();
  UpdatePlatformInfo();
}

void SettingAccountFormController::OnWebRequestFailure(const WebRequestFailureEventArgs& failure) {
  // A request that failed is treated like a refusal: the SDK's data is cleared and the same
  // message shown.
  if (failure.SerialId == m_iBindAccountReq) OnLinkRefused();
}

void SettingAccountFormController::OnLinkRefused() {
  m_PlatformSDK->ClearData();
  ErrorCodeManager::ShowLocalizedMessage("SDKGameWaring_1");
}

}  // namespace velmora
