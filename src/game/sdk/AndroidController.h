#pragma once

#include <string_view>

#include "base/Ref.h"
#include "game/sdk/ISDKController.h"

namespace velmora {

class NativeObject;
class PlatformSDK;

// Drives the publisher's SDK through the static methods of the activity's class. The SDK may answer on any thread;
// the answers reach PlatformSDK on the main one.
class AndroidController : public ISDKController {
 public:
  AndroidController(PlatformSDK& platformSDK, Ref<NativeObject> activityObj);

  void InitSDK() override;
  void Login() override { Request("login"); }
  void LastLogin() override { Request("lastLogin"); }
  void SwtichAccount() override { Request("switchAccount"); }
  void TouristLogin() override { Request("loginTourist"); }
  void TouristBind() override;
  void UserCenter() override { Request("userCenter"); }
  void GetProductsInfo(const std::vector<std::string>& products) override;
  void GetProductInfo(const std::string& productId) override;
  void Pay(const std::string& productID, int productNum, const std::string& productName, const std::string& productDesc,
           const std::string& orderID, const std::string& price, const std::string& currency) override;
  void OpenPrivate() override { Request("openPrivate"); }
  void OpenPrivacyDetails() override { Request("openPrivacyDetails"); }

  Ref<NativeObject> Activity;

 private:
  void Request(std::string_view method) const;
  template <class... Args>
  void Call(std::string_view method, const Args&... args) const;

  PlatformSDK& sdkListener;
};

}  // namespace velmora
