/*
 * Plays the native side of PlatformSDK by hand: messages go in as "name:field,field" text or
 * direct calls, and a scripted activity object records what the SDK calls back. The tests follow
 * the login state through success, failure and a change of account, and a purchase through
 * AndroidController.
 */
#include <gmock/gmock.h>

#include "engine/app/DeviceInfo.h"
#include "game/ProcedureEvents.h"
#include "game/sdk/AndroidController.h"
#include "game/sdk/PlatformSDK.h"
#include "game/support/GameFixture.h"
#include "platform/NativeObject.h"
#include "support/LogCapture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class PlatformSDKTest : public GameFixture {
 protected:
  PlatformSDKTest() {
    for (const char* method : {"login", "lastLogin"}) {
      m_Activity->Define(method, [this, method](const NativeArgs&) { m_Calls.push_back(method); });
    }
  }

  // Declared before m_Sdk, which is constructed from it.
  Ref<NativeObject> m_Activity = MakeRef<NativeObject>("Activity");
  std::vector<std::string> m_Calls;
  PlatformSDK m_Sdk{m_Activity};
};

TEST_F(PlatformSDKTest, TheDeviceUidOfAGivenDeviceNeverChanges) {
  DeviceInfo::Instance().UniqueId = "abc";
  // The number is pinned because a different result for the same UniqueId would give an existing
  // device another uid.
  EXPECT_EQ(PlatformSDK::GetDeviceUid(), "1099313834");
}

TEST_F(PlatformSDKTest, TheQuickLoginNeedsAVerifiedLoginAndNoFailureSince) {
  m_Sdk.OnRcvNativeMsg("OnPlatformInit:1,ok,Model,Build,phone");
  // The separator in Ua is a slash and the letter t, not a tab; PhoneId is the last field in
  // Base64.
  EXPECT_EQ(m_Sdk.Ua, "Model/tBuild");
  EXPECT_EQ(m_Sdk.PhoneId, "cGhvbmU=");

  m_Sdk.Login();
  m_Sdk.OnVerifySuccess("channel");
  m_Sdk.Login();
  // A leading 0 reports a failed login, which takes back the verified state, so the next call is a
  // full "login" again.
  m_Sdk.OnRcvNativeMsg("OnUserLogin:0,,,,0");
  m_Sdk.Login();
  EXPECT_THAT(m_Calls, testing::ElementsAre("login", "lastLogin", "login"));
}

TEST_F(PlatformSDKTest, OnlyAnotherAccountWhileLoggedInAsksForANewLogin) {
  int results = 0;
  int relogins = 0;
  PlatformSDK::EALoginResult::Subscribe(&m_Sdk, [&] { ++results; });
  EARelogin::Subscribe(&m_Sdk, [&] { ++relogins; });

  // The repeated "first" still reports a result; "second" asks for a new login instead, hence two
  // results and one relogin.
  for (const char* uid : {"first", "first", "second"}) m_Sdk.OnLogin(true, uid, "name", "token", false);
  Step();
  EXPECT_EQ(results, 2);
  EXPECT_EQ(relogins, 1);

  m_Sdk.ClearData();
  EXPECT_EQ(m_Sdk.Uid, PlatformSDK::GetDeviceUid());
  // Clearing returns the uid to the device's own but leaves the token as it was.
  EXPECT_EQ(m_Sdk.Token, "token");
}

TEST_F(PlatformSDKTest, AMessageWithTooFewFieldsIsDropped) {
  // The login message here has four fields, one fewer than the five used above.
  for (const char* message :
       {"", "OnUserLogin", "OnUserLogin:1,uid,name,token", "OnAccountBind:1,uid", "OnPlatformInit:1"}) {
    m_Sdk.OnRcvNativeMsg(message);
  }
  EXPECT_FALSE(m_Sdk.IsLogined);
  EXPECT_FALSE(m_Sdk.IsInited);
}

// The SDK is given the account, but the trace of a purchase neither warns the player's terminal nor names it.
TEST_F(PlatformSDKTest, APurchaseHandsTheAccountToTheSdkAndLogsItOnlyShortened) {
  std::string paidUid;
  m_Activity->Define("pay", [&](const NativeArgs& args) { paidUid = args[1].Text(); });
  m_Sdk.Uid = "account-1234567";
  AndroidController controller(m_Sdk, m_Activity);
  LogCapture log;
  controller.Pay("velmora.product1", 1, "Pinch of Diamonds", "100 diamonds.", "order-1", "0.99", "USD");
  EXPECT_EQ(paidUid, "account-1234567");
  EXPECT_THAT(log.Problems(), testing::IsEmpty());
  EXPECT_FALSE(log.Contains("account-1234567"));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
