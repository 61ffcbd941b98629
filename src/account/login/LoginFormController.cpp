/*
 * Takes the player from the login screen to a token for the gate. StartLogin picks the first step:
 * start the SDK, log in to it, or verify the account at once; the SDK's events then lead on to
 * VerifyAccount. A good answer there leads through CheckAccountInfo to RequestLogin, and the
 * answer to that fires EALoginSuccess and closes the form. Web events are matched by the two
 * stored request ids, and the time of the last opening decides whether a failure is repeated or
 * shown.
 */
#include "account/login/LoginFormController.h"

#include "account/AccountServer.h"
#include "base/Log.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/launch/BuiltinDataComponent.h"
#include "core/launch/screen/LaunchFormController.h"
#include "core/services/localization/Localize.h"
#include "core/services/web/WebRequestComponent.h"
#include "core/widgets/CommonButton.h"
#include "data/ErrorCode.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "game/GameSetting.h"
#include "game/network/HotFixNetworkHelper.h"
#include "game/sdk/SDKComponent.h"
#include "platform/Analytics.h"

namespace velmora {
namespace {

// Failed requests are repeated for this long after an opening. A form that is back within it waits for the player.
constexpr TimeSpan kLoginWindow = TimeSpan::FromSeconds(60);
constexpr float kSecondsPerTurn = 2;
// The waits before logging in again after one and two sessions in a row that the server ended soon after their login.
// After one more (the "three times" of the player's text) the form waits for the player: another device or window may
// be playing this account, and each would otherwise end the other's session for ever; or the server is failing.
constexpr float kRetryWaits[] = {3, 15};

bool WasSdkLoggedIn() { return GameSetting::GetBool(GameSetting::SDK_LOGINED); }

}  // namespace

void LoginFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_SDK = *HotfixMain::SDK().Get<PlatformSDK>();
  m_View.EnterButton->OnClick.Add(this, &Self::OnClickEnterButton);
  m_RandomTips = LoadingRandomTips(m_View.LoadingRandomTips.Keys.RandomTips);
}

void LoginFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const DateTime now = Clock::UtcNow();
  // The new time must be in place before a login starts, because OnWebRequestFailure measures its
  // window from it; the old one serves only for the span.
  const DateTime lastOpening = std::exchange(m_lEnterUITick, now);
  // Without an earlier opening the span runs from the clock's zero and says nothing; the form then verifies at once.
  const TimeSpan sinceLastOpening = now - lastOpening;
  if (lastOpening != DateTime()) {
    Log::Warning("passTime ={0:F1} s since the login screen last opened", sinceLastOpening.TotalSeconds());
  }

  WhileOpen().Subscribe<PlatformSDK::EAInit>(this, &Self::OnSDKInited);
  WhileOpen().Subscribe<PlatformSDK::EALoginResult>(this, &Self::OnSDKLogin);
  WhileOpen().Subscribe<PlatformSDK::EAPrivateResult>(this, &Self::OnPrivateResult);
  WhileOpen().Subscribe<WebRequestSuccessEventArgs>(this, &Self::OnWebRequestSuccess);
  WhileOpen().Subscribe<WebRequestFailureEventArgs>(this, &Self::OnWebRequestFailure);
  m_GateServerIp.clear();
  // Answers to requests of an earlier opening no longer match and are ignored.
  m_VerifyAccountReqId = m_ReqLoginReqId = kNoRequest;
  // Comes last, so that the events this sets off find their handlers subscribed and the ids reset.
  StartOrWait(sinceLastOpening);
}

void LoginFormController::OnUpdate(float elapseSeconds, float) {
  m_RandomTips.Update(elapseSeconds);
  if (m_RetryAt) ShowRetry();
}

void LoginFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  HideLoading();
}

// With the waits above, 0 sessions ended soon log in now, 1 waits 3 s, 2 wait 15 s, and 3 or more
// leave it to the player. What an earlier opening left of the countdown and the notice is cleared
// first.
void LoginFormController::StartOrWait(TimeSpan sinceLastOpening) {
  m_RetryAt.reset();
  m_IsInUseElsewhere = false;
  m_View.Notice->SetActive(false);
  const int endedSoon = HotfixMain::NetHelper().SessionsEndedSoon();
  if (endedSoon > std::ssize(kRetryWaits)) return ShowInUseElsewhere();
  if (endedSoon <= 0) return StartLogin(sinceLastOpening);

  // The checks above leave endedSoon between 1 and the number of waits, so the index is in range.
  const float wait = kRetryWaits[endedSoon - 1];
  Log::Info("Logging in again in {0} s, after {1} sessions that the server ended soon.", wait, endedSoon);
  m_RetryAt = Clock::UtcNow() + TimeSpan::FromSeconds(wait);
  ShowLoading();
  ShowRetry();
  // The span is captured as it was at the opening, so the wait does not lengthen it. The wait does
  // use up part of kLoginWindow: after 15 s, failures are repeated for 45 s more.
  GameCore::Timer().AddTask(WhileOpen(), wait, false, {this, [this, sinceLastOpening] {
                                                         m_RetryAt.reset();
                                                         m_View.Notice->SetActive(false);
                                                         HideLoading();
                                                         StartLogin(sinceLastOpening);
                                                       }});
}

void LoginFormController::ShowRetry() {
  // Rounded up, so 2.1 s left reads as 3 and 0 appears only once the time is up. The lower bound
  // covers a frame that comes after the moment but before the timer's task. m_RetryAt must be set
  // here.
  const double left = std::max(0.0, (*m_RetryAt - Clock::UtcNow()).TotalSeconds());
  m_View.Notice_Txt->SetText(Localize("Login_SessionEnded", static_cast<int>(std::ceil(left))));
  m_View.Notice->SetActive(true);
}

void LoginFormController::ShowInUseElsewhere() {
  // Nothing of the protocol names a second login, so that is only a guess; the player is told what is known.
  Log::Warning("The server ended {0} sessions in a row soon after their login: the login waits for the player.",
               HotfixMain::NetHelper().SessionsEndedSoon());
  m_IsInUseElsewhere = true;
  m_View.Notice_Txt->SetText(Localize("Login_InUseElsewhere"));
  m_View.Notice->SetActive(true);
  // Also makes the enter button usable again, which is the way on from here.
  HideLoading();
}

void LoginFormController::StartLogin(TimeSpan sinceLastOpening) {
  const bool mustStartSdk = !m_SDK->IsInited && PlatformSDK::IsSdkLoginRequired();
  // A player who has no stored SDK login, is not logged in now and need not start the SDK is
  // verified with the identity the SDK object already holds, however soon the form is back.
  const bool isDeviceGuest = !mustStartSdk && !WasSdkLoggedIn() && !m_SDK->IsLogined;
  if (isDeviceGuest) {
    VerifyAccount();
  } else if (!m_SDK->IsInited) {
    m_SDK->InitSDK();
    ShowLoading();
  } else if (!m_SDK->IsLogined) {
    m_SDK->Login();
    ShowLoading();
  } else if (sinceLastOpening >= kLoginWindow) {
    VerifyAccount();
  }
}

// Repeats after a failed request, whichever of the two it was, so a failed login request also
// starts again from verification. With an SDK that was never started there is nothing to log in
// to, and the account is verified directly.
void LoginFormController::TryLogin() {
  if (m_SDK->IsLogined || !m_SDK->IsInited) {
    VerifyAccount();
  } else {
    m_SDK->Login();
  }
}

void LoginFormController::OnClickEnterButton() {
  // The flag is cleared as it is read, so the session is taken back once for each notice, and
  // before the login that follows.
  if (std::exchange(m_IsInUseElsewhere, false)) {
    HotfixMain::NetHelper().TakeSessionBack();
    m_View.Notice->SetActive(false);
  }
  if (WasSdkLoggedIn() || m_SDK->IsInited) {
    m_SDK->Login();
  } else {
    VerifyAccount();
  }
}

// The login continues in OnSDKLogin once its result arrives. A failure here or there only hides
// the indicator, which gives the button back to the player.
void LoginFormController::OnSDKInited(const PlatformSDK::EAInit& init) {
  if (!init.Result) return HideLoading();
  LaunchFormController::Close();
  m_SDK->Login();
}

void LoginFormController::OnSDKLogin(const PlatformSDK::EALoginResult& login) {
  if (!login.Result) return HideLoading();
  VerifyAccount();
}

void LoginFormController::OnPrivateResult(const PlatformSDK::EAPrivateResult& consent) {
  if (!consent.Result) return HideLoading();
  // Stored before the account is verified, so the consent is kept even if the verification fails.
  GameSetting::SetBool(GameSetting::ACCEPT_PRIVATE, true);
  VerifyAccount();
}

void LoginFormController::VerifyAccount() {
  Analytics::SendEvent("custom_verifyaccount", {{"custom_param_uid", m_SDK->Uid}});
  const GameBuiltinInfo& config = GameCore::BuiltinData().GameConfig;
  // A newer request replaces the id, so a late answer to the one before is passed over.
  m_VerifyAccountReqId =
      AccountServer::Post(Format("http://{0}:{1}/verifyAccount", config.Server, config.AccountServerPort),
                          Format("sdkUid={0}&Token={1}", m_SDK->Uid, m_SDK->Token));
  ShowLoading();
}

// True means that the login request is on its way. False covers an unreadable reply, another
// identity and a missing address alike, and the caller treats them all as a refusal.
bool LoginFormController::CheckAccountInfo(std::string_view text) {
  const auto reply = AccountServer::ReadReply(text);
  if (!reply || !AccountServer::ConfirmIdentity(*reply, *m_SDK)) return false;
  if (!reply->contains("serverId") || !reply->contains("gateIp") || !reply->contains("loginIp")) return false;
  // Kept until the login server answers, because that answer is fired together with this address.
  m_GateServerIp = reply->at("gateIp");
  RequestLogin(reply->at("loginIp"), reply->at("serverId"));
  return true;
}

void LoginFormController::RequestLogin(const std::string& loginServerIp, const std::string& serverId) {
  // Both addresses are on the login server named by the verified reply, so they can be set only
  // from here on.
  m_SDK->PayNotifyUrl = Format("http://{0}/OnCharge", loginServerIp);
  m_SDK->BindAccountUrl = Format("http://{0}/OnBindAccount", loginServerIp);
  Analytics::SendEventWithReachability("custom_reqlogin",
                                       {{"custom_param_account", m_SDK->Uid}, {"custom_param_serverid", serverId}});
  m_ReqLoginReqId = AccountServer::Post(
      Format("http://{0}/OnLogin", loginServerIp),
      Format("sdkUid={0}&DeviceUidUid={1}&serverId={2}", m_SDK->Uid, PlatformSDK::GetDeviceUid(), serverId));
}

void LoginFormController::OnWebRequestSuccess(const WebRequestSuccessEventArgs& reply) {
  if (reply.SerialId == m_VerifyAccountReqId) {
    // The indicator stays up, since the login request is now running.
    if (CheckAccountInfo(reply.WebResponseBytes)) return;
    Log::Info("OnWebRequestSuccessVerifyAccountFailed.");
    m_SDK->ClearData();
    CloseReLogin();
    OnVerifyAccountFailed();
  } else if (reply.SerialId == m_ReqLoginReqId) {
    Log::Info("The login server has answered.");
    // An empty body counts as a refusal, although the request itself succeeded.
    if (reply.WebResponseBytes.empty()) {
      CloseReLogin();
      return OnRequestLoginFailed();
    }
    EALoginSuccess::Fire(m_GateServerIp, reply.WebResponseBytes);
    Close();
  }
}

// Hears the failures of other web requests too and drops them by id. Ours is repeated at 59 s
// after the opening and shown to the player at 60 s.
void LoginFormController::OnWebRequestFailure(const WebRequestFailureEventArgs& failure) {
  const bool isVerification = failure.SerialId == m_VerifyAccountReqId;
  if (!isVerification && failure.SerialId != m_ReqLoginReqId) return;
  if (Clock::UtcNow() - m_lEnterUITick < kLoginWindow) return TryLogin();
  isVerification ? OnVerifyAccountFailed() : OnRequestLoginFailed();
}

void LoginFormController::OnVerifyAccountFailed() {
  ErrorCodeManager::ShowMessage(ErrorCode::ErrAccountVerifyFailed);
  HideLoading();
}

void LoginFormController::OnRequestLoginFailed() {
  ErrorCodeManager::ShowMessage(ErrorCode::ErrLoginRequestFailed);
  HideLoading();
}

void LoginFormController::CloseReLogin() {
  // The zero time also puts the form outside kLoginWindow: if the player tries again and a request
  // fails, the message comes at once instead of a repeat.
  m_lEnterUITick = {};
  HideLoading();
}

void LoginFormController::SetLoginUI(bool isLogin) { m_View.LoginingRoot.Object()->SetActive(isLogin); }

void LoginFormController::ShowLoading() {
  m_View.EnterButton->SetInteractable(false);
  m_View.Loading->SetActive(true);
  LoadingAnim();
}

// Turns the wheel until the indicator hides.
void LoginFormController::LoadingAnim() {
  // ShowLoading is called again at later steps, such as after the SDK's login, and a second
  // endless tween must not be added to the first.
  if (m_Spin.IsActive()) return;
  m_Spin = Tweens::LocalRotateBy(m_View.LoadingCicle.Object(), {0, 0, -360}, kSecondsPerTurn)
               .SetEase(Ease::Linear)
               .SetLoops(Tween::kForever);
}

void LoginFormController::HideLoading() {
  // The tween has no end of its own, so it is stopped here.
  m_Spin.Kill();
  m_View.Loading->SetActive(false);
  m_View.EnterButton->SetInteractable(true);
}

}  // namespace velmora
