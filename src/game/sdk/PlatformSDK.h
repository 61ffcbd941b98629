#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Scope.h"
#include "game/HotfixGameEventArgs.h"
#include "game/sdk/ISDKController.h"
#include "game/sdk/SDKBase.h"

namespace velmora {

class NativeObject;

// The device and the application, as the SDK describes them when it starts.
struct SdkDeviceInfo {
  std::string Model;
  std::string Build;
  std::string PhoneId;
  std::string AppId;
  std::string SDKChannelId;
  std::string SubChannel;
  std::string AndroidId;
  std::string Mac;
  std::string OS;
  std::string SN;
  std::string NetWork;
  std::string OAID;
  std::string GAID;
  std::string Region;
  std::string Display;
};

// The publisher's SDK: accounts, consent, the store and the back key. It holds the player's platform identity, and
// turns the SDK's answers into events. `HotfixMain::SDK().Get<PlatformSDK>()` finds it.
class PlatformSDK : public SDKBase, public SdkDeviceInfo {
 public:
  // The token of a guest of this device, which the servers do not verify with the publisher.
  static constexpr std::string_view DEFAULT_TOKEN = "delayLogin";

  struct EAInit : HotfixGameEventArgs<EAInit> {
    bool Result = false;
    std::string Des;
  };
  struct EALoginResult : HotfixGameEventArgs<EALoginResult> {
    bool Result = false;
    std::string UID;
    std::string Token;
    bool IsTourist = false;
  };
  struct EABindAccount : HotfixGameEventArgs<EABindAccount> {
    bool Result = false;
    std::string UID;
    std::string Token;
    std::string Name;
  };
  struct EAPrivateResult : HotfixGameEventArgs<EAPrivateResult> {
    bool Result = false;
    std::string Des;
  };
  struct EAPayResult : HotfixGameEventArgs<EAPayResult> {
    bool Result = false;
  };
  struct EAFetchProduct : HotfixGameEventArgs<EAFetchProduct> {
    std::string ProductId;
    std::string Title;
    std::string Description;
    std::string CurrencyType;
    std::string FeeValue;
  };
  struct EAFetchFailed : HotfixGameEventArgs<EAFetchFailed> {};
  // The back key.
  struct EACallExit : HotfixGameEventArgs<EACallExit> {};

  // Without an activity there is no SDK to drive.
  explicit PlatformSDK(const Ref<NativeObject>& activity);

  void Init() override;
  void Clear() override;
  void Destory() override { Clear(); }

  // Identifies a guest of this device to the servers, so it must never change.
  static std::string GetDeviceUid();
  // Builds of these SDK types always log in through the SDK, and leave the question before quitting to it.
  static bool IsSdkLoginRequired();

  void InitSDK();
  void Login();
  void LoginTourist();
  void SwtichAccount();
  void SDKBindAccount();
  void OpenPrivacyDetails();
  void OpenPrivate();
  void OpenUserCenter();
  void Pay(const std::string& productID, int productNum, const std::string& productName, const std::string& productDesc,
           const std::string& orderID, const std::string& price, const std::string& currency);
  void fetcProducts(const std::vector<std::string>& productIds);
  void fetcProduct(const std::string& productId);

  // A server has confirmed the SDK's login.
  void OnVerifySuccess(const std::string& channelId);
  // Back to a guest of this device. The token, the name and the tourist flag stay.
  void ClearData();
  void SaveData(const std::string& uid, const std::string& token, const std::string& name, bool tourist);

  void OnInit(bool result, const std::string& description, const SdkDeviceInfo& device);
  void OnLogin(bool result, const std::string& uid, const std::string& name, const std::string& token, bool tourist);
  void OnBindAccount(bool result, const std::string& uid, const std::string& name, const std::string& token);
  void OnPrivateResult(bool result, const std::string& des) { EAPrivateResult::Fire(result, des); }
  void OnFetchProduct(const EAFetchProduct& product) { EAFetchProduct::Fire(product); }
  void OnFetchFailed() { EAFetchFailed::Fire(); }
  void OnPayResult(bool result) { EAPayResult::Fire(result); }
  void OnExit();
  // An answer as text: "Name:field,field".
  void OnRcvNativeMsg(std::string_view message);

  bool IsInited = false;
  bool Initing = false;
  bool IsLogined = false;
  std::string Uid = GetDeviceUid();
  std::string Token{DEFAULT_TOKEN};
  std::string AccountName = "Undefine";
  std::string ChannelId = "Undefine";
  bool IsSwitchAccount = false;
  bool IsTourist = true;
  std::string Ua;
  // The login sets these two.
  std::string BindAccountUrl;
  std::string PayNotifyUrl;

 private:
  bool CanRequest() const { return IsInited && m_SDKController; }
  // The same, logging the request that came too early.
  bool CanRequest(std::string_view request) const;

  Ref<ISDKController> m_SDKController;
  bool m_lastLoginResult = true;
  Scope m_Subscriptions;
};

}  // namespace velmora
