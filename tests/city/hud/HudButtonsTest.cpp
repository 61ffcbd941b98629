// The main screen's buttons whose form depends on the captain: his alliance's page or the list of those to join, the
// list of taverns or the only one open, and the diamond shop or, for a guest, the question whether to bind first.
#include <gtest/gtest.h>

#include <string>

#include "city/hud/HudButtons.h"
#include "game/HotfixMain.h"
#include "game/sdk/PlatformSDK.h"
#include "game/sdk/SDKComponent.h"
#include "panels/support/ScreenFixture.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class HudButtonsTest : public ScreenFixture {
 protected:
  void ExpectOpens(const std::string& button, const std::string& form) {
    SCOPED_TRACE(button);
    m_Player.Tap("SLGMain/" + button);
    m_Player.WaitOpen(form);
    m_Player.GoHome();
  }
};

TEST_F(HudButtonsTest, TheAllianceButtonOpensTheCaptainsAllianceOrTheListToJoin) {
  ExpectOpens("Union", "LeagueMain");
  Server("league-leave");
  ExpectOpens("Union", "LeagueUnjoin");
}

// The veteran's realm has a tavern for each row of pub.txt; with a single one open, the button goes straight to it.
TEST_F(HudButtonsTest, TheTavernButtonListsSeveralTavernsAndOpensAnOnlyOne) {
  ExpectOpens("BtnLuckDraw", "LuckDrawMain");
  Server("push Msg.NsResponseLuckDrawInfos infos { luckDrawTableId: 1 isOpen: 1 }");
  ExpectOpens("BtnLuckDraw", "LuckDraw");
}

// The test's client plays as a guest of the platform until it is given an account.
TEST_F(HudButtonsTest, TheDiamondButtonAsksAGuestToBindFirstAndOpensTheShopForAnAccount) {
  ExpectOpens("DiamondAdd_Btn", "Confirm");
  PlatformSDK& platform = *HotfixMain::SDK().Get<PlatformSDK>();
  platform.IsLogined = true;
  platform.IsTourist = false;
  ExpectOpens("DiamondAdd_Btn", "ChargeShop");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
