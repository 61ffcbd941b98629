/*
 * Runs ConfirmIdentity on a table of replies against one fixed login, and checks both its result
 * and the login flag that it leaves in the SDK object.
 */
#include <gmock/gmock.h>

#include "account/AccountServer.h"
#include "game/sdk/PlatformSDK.h"
#include "game/support/GameFixture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

// The account server's reply to a login is about one identity; the client takes it only for the login it made.
class AccountServerTest : public GameFixture {
 protected:
  AccountServerTest() : m_Sdk(nullptr) {
    m_Sdk.Uid = "captain-7";
    m_Sdk.Token = "token-of-this-login";
    m_Sdk.IsLogined = false;
  }

  PlatformSDK m_Sdk;
};

TEST_F(AccountServerTest, AReplyIsTakenOnlyForThisLoginsIdentity) {
  struct Case {
    const char* Name;
    KeyValues Reply;
    bool IsConfirmed;
  };
  // Each refused reply differs from the accepted one in a single entry, so a failure points to the
  // check that went missing.
  const Case cases[] = {
      {"this login", {{"sdkUid", "captain-7"}, {"token", "token-of-this-login"}, {"channelID", "3"}}, true},
      {"another login's token",
       {{"sdkUid", "captain-7"}, {"token", "token-of-another-login"}, {"channelID", "3"}},
       false},
      {"another player", {{"sdkUid", "captain-8"}, {"token", "token-of-this-login"}, {"channelID", "3"}}, false},
      {"no channel", {{"sdkUid", "captain-7"}, {"token", "token-of-this-login"}}, false},
  };
  for (const Case& each : cases) {
    // The cases share one SDK object, so the flag set by an accepted reply would otherwise carry
    // over into the next case.
    m_Sdk.IsLogined = false;
    EXPECT_EQ(AccountServer::ConfirmIdentity(each.Reply, m_Sdk), each.IsConfirmed) << each.Name;
    EXPECT_EQ(m_Sdk.IsLogined, each.IsConfirmed) << each.Name;
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
