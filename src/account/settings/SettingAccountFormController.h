#pragma once

#include "game/sdk/PlatformSDK.h"
#include "ui/UIFormController.h"
#include "views/account/SettingAccount.h"

namespace velmora {

struct WebRequestFailureEventArgs;
struct WebRequestSuccessEventArgs;

// Starts the publisher's SDK, links its account to this device's character, and binds or switches that account.
class SettingAccountFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnRelease() override { m_WhileLoaded.End(); }

 private:
  using Self = SettingAccountFormController;

  void UpdatePlatformInfo();
  void OnClickRetry();
  void OnSDKInited();
  void OnLoginResult(const PlatformSDK::EALoginResult& login);
  void OnPrivateResult(const PlatformSDK::EAPrivateResult& consent);
  void OnBindResult(const PlatformSDK::EABindAccount& binding);

  void BindAccount();
  bool CheckAccountInfo(std::string_view text);
  void OnWebRequestSuccess(const WebRequestSuccessEventArgs& reply);
  void OnWebRequestFailure(const WebRequestFailureEventArgs& failure);
  void OnLinkRefused();

  Handle<PlatformSDK> m_PlatformSDK;
  int m_iBindAccountReq = -1;
  // The SDK's pages may outlast the opening, so the form goes on listening while it is closed.
  Scope m_WhileLoaded;
  SettingAccountView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
