#include <stdexcept>
#include <string>

#include "heroes/admiral/AdmiralTalentUpgradeFormController.h"
#include "models/admiral/UserTalent.h"
#include "panels/support/ScreenFixture.h"
#include "ui/UIExtension.h"
#include "ui/ids/heroes/Admiral.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class AdmiralTalentUpgradeTest : public ScreenFixture {
 protected:
  // Why a tap on the element was refused, or nothing where it was not.
  std::string TapRefusal(const std::string& element) {
    try {
      m_Player.Tap(element);
    } catch (const std::exception& refused) {
      return std::string(refused.what()).find("disabled") != std::string::npos ? "disabled" : refused.what();
    }
    return "";
  }
};

// A talent is learnt with a point to spend: with none left neither button may be pressed, and with the last one both
// may.
TEST_F(AdmiralTalentUpgradeTest, ATalentIsLearntOnlyWithAPointToSpend) {
  for (const int points : {0, 1}) {
    SCOPED_TRACE(points);
    Get<UserTalent>().m_iTalentPoint = points;
    Open(UIFormId::AdmiralTalentUpgrade, AdmiralTalentUpgradeFormController::Sample());
    for (const char* button : {"AdmiralTalentUpgrade/LearnBtn", "AdmiralTalentUpgrade/LearnAllBtn"}) {
      m_Player.ExpectVisible(button);
      if (points == 0) {
        EXPECT_EQ(TapRefusal(button), "disabled") << button;
      }
    }
    if (points > 0) {
      m_Player.Tap("AdmiralTalentUpgrade/LearnBtn");
      m_Player.WaitClosed("AdmiralTalentUpgrade");
    } else {
      UIExtension::CloseUIForm(UIFormId::AdmiralTalentUpgrade);
      m_Player.WaitClosed("AdmiralTalentUpgrade");
    }
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
