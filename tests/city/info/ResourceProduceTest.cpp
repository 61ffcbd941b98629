// What a producing building has made since it was last emptied, as its production screen tells it.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "base/Format.h"
#include "city/info/SLGResourceProduceFormController.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "drive/Elements.h"
#include "panels/support/ScreenFixture.h"
#include "ui/ids/city/Info.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class ResourceProduceTest : public ScreenFixture {
 protected:
  std::string Shown(const std::string& element) { return drive::ShownText(*m_Player.Find(element)); }

  // The figure after the label: "Produced：75".
  int64_t Produced() {
    const std::string text = Shown("SLGResourceProduce/ResourceCurrentProduce_Txt");
    const auto digits = text.find_last_not_of("0123456789");
    return digits == std::string::npos || digits + 1 == text.size() ? -1 : std::stoll(text.substr(digits + 1));
  }

  // "00:01:15" under a day, "1D 00:01:15" from then on, in seconds.
  int Waited() {
    int days = 0, hours = 0, minutes = 0, seconds = 0;
    const std::string text = Shown("SLGResourceProduce/LastTime_Txt");
    if (std::sscanf(text.c_str(), "%dD %d:%d:%d", &days, &hours, &minutes, &seconds) != 4 &&
        std::sscanf(text.c_str(), "%d:%d:%d", &hours, &minutes, &seconds) != 3)
      return -1;
    return ((days * 24 + hours) * 60 + minutes) * 60 + seconds;
  }
};

// The veteran's fishery makes 3600 an hour, its 3000 and the research's fifth, and a tenth more for the lesser king
// cities' production bonus: 3960 an hour, 1.1 a second, as its "Output" line says. The screen works the figures out
// when it shows them, so a minute later, with the first level chosen again, it has made 66 more and has waited a
// minute more. The whole seconds of the two readings may each round down, hence the one either way.
TEST_F(ResourceProduceTest, TheFisheryCountsWhatItHasMadeSinceItWasLastEmptied) {
  Open(UIFormId::SLGResourceProduce);
  const int64_t produced = Produced();
  const int waited = Waited();
  ASSERT_GE(produced, 0);
  ASSERT_GE(waited, 0);
  m_Player.Advance(60);
  m_Player.Tap("SLGResourceProduce/Level1");
  EXPECT_NEAR(Produced() - produced, 66, 1);
  EXPECT_NEAR(Waited() - waited, 60, 1);
}

// The fishery's table ends at level 20 (Buildingsurface 1320): there its button says it is the highest level, and one
// level below it the button offers the upgrade.
TEST_F(ResourceProduceTest, TheUpgradeButtonKnowsTheHighestLevel) {
  for (const auto& [level, label] : {std::pair{19, "Upgrade"}, {20, "Highest Level"}}) {
    SCOPED_TRACE(level);
    Server(Format("push Msg.NsBuildingUpgrade isSucc: 1 type: BtFishingfactory currLevel: {0}", level));
    Open(UIFormId::SLGResourceProduce);
    m_Player.ExpectText("SLGResourceProduce/UpGrade_Txt", label);
    UIExtension::CloseUIForm(UIFormId::SLGResourceProduce);
    m_Player.WaitClosed("SLGResourceProduce");
  }
}

// An upgrade of the fishery a quarter done, 1000 of its 4000 seconds gone: the speed-up that the screen's button offers
// fills its bar by the share done.
TEST_F(ResourceProduceTest, TheUpgradesSpeedUpFillsItsBarByTheShareDone) {
  const int64_t end = ClientCoreTimeHelper::ClientTicks() + ClientCoreTimeHelper::ToTicks(3000);
  Server(
      Format("push Msg.NsBuindingInQueue upgradQueue {{ building {{ type: BtFishingfactory endTick: {0} "
             "totalTime: 4000 }} }}",
             end));
  Open(UIFormId::SLGResourceProduce);
  m_Player.Tap("SLGResourceProduce/BtnSpeed");
  m_Player.WaitOpen("SpeedUpCommon");
  m_Player.ExpectFill("SpeedUpCommon/Diamond_Txt/..", 25);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
