#pragma once

#include <optional>
#include <string>

#include "account/login/LoadingRandomTips.h"
#include "base/DateTime.h"
#include "engine/motion/Tween.h"
#include "game/ProcedureEvents.h"
#include "game/sdk/PlatformSDK.h"
#include "ui/UIFormController.h"
#include "views/account/Login.h"

namespace velmora {

class CommonButton;
class Text;
struct WebRequestFailureEventArgs;
struct WebRequestSuccessEventArgs;

// Gets an identity from the SDK where one is needed, has the account server verify it, and asks the login server for
// a token for the gate.
class LoginFormController : public UGuiFormController, public IShieldSimpleBlur {
 public:
  using EALoginSuccess = velmora::EALoginSuccess;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnUpdate(float elapseSeconds, float) override;
  void OnClose(const UserData& userData) override;

 private:
  using Self = LoginFormController;
  static constexpr int kNoRequest = -1;

  // Logs in at once, after a wait that grows with each session that the server ended soon, or not by itself at all.
  void StartOrWait(TimeSpan sinceLastOpening);
  void StartLogin(TimeSpan sinceLastOpening);
  void ShowRetry();
  void ShowInUseElsewhere();
  void TryLogin();
  void OnClickEnterButton();
  void OnSDKInited(const PlatformSDK::EAInit& init);
  void OnSDKLogin(const PlatformSDK::EALoginResult& login);
  void OnPrivateResult(const PlatformSDK::EAPrivateResult& consent);

  void VerifyAccount();
  bool CheckAccountInfo(std::string_view text);
  void RequestLogin(const std::string& loginServerIp, const std::string& serverId);
  void OnWebRequestSuccess(const WebRequestSuccessEventArgs& reply);
  void OnWebRequestFailure(const WebRequestFailureEventArgs& failure);
  void OnVerifyAccountFailed();
  void OnRequestLoginFailed();
  // After a refusal: the next opening then starts a login by itself, however soon it comes.
  void CloseReLogin();
  void SetLoginUI(bool isLogin);

  void ShowLoading();
  void HideLoading();
  void LoadingAnim();

  Handle<PlatformSDK> m_SDK;
  Tween m_Spin;
  LoadingRandomTips m_RandomTips;

  std::string m_GateServerIp;
  int m_VerifyAccountReqId = kNoRequest;
  int m_ReqLoginReqId = kNoRequest;
  DateTime m_lEnterUITick;
  std::optional<DateTime> m_RetryAt;
  bool m_IsInUseElsewhere = false;
  LoginView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
