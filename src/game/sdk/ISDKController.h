#pragma once

#include <string>
#include <vector>

#include "base/Trackable.h"

namespace velmora {

// One platform's way to the publisher's SDK. The answers come later, through the `On` operations of PlatformSDK.
class ISDKController : public Trackable {
 public:
  virtual void InitSDK() = 0;
  virtual void Login() = 0;
  // Logs in to the last account without asking.
  virtual void LastLogin() = 0;
  virtual void SwtichAccount() = 0;
  virtual void TouristLogin() = 0;
  virtual void TouristBind() = 0;
  virtual void UserCenter() = 0;
  virtual void GetProductsInfo(const std::vector<std::string>& products) = 0;
  virtual void GetProductInfo(const std::string& productId) = 0;
  virtual void Pay(const std::string& productID, int productNum, const std::string& productName,
                   const std::string& productDesc, const std::string& orderID, const std::string& price,
                   const std::string& currency) = 0;
  virtual void OpenPrivate() = 0;
  virtual void OpenPrivacyDetails() = 0;
};

}  // namespace velmora
