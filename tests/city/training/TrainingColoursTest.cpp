// The training screen shows a stock green while it covers the order's cost and red once it falls short.
#include <gtest/gtest.h>

#include "base/Format.h"
#include "city/training/SLGProduceSoldierFormController.h"
#include "panels/support/ScreenFixture.h"
#include "ui/ids/city/Training.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using TrainingColoursTest = ScreenFixture;

// The musketeers' first order, the most one order holds (a quarter more than 1220 places, 1525) of level 5 at 77 fish
// each less the veteran's eighth off, costs 102,747 fish, shown cut to 102K: 920K covers it, a thousand does not.
TEST_F(TrainingColoursTest, AStockThatCoversTheCostIsGreenAndOneShortIsRed) {
  for (const auto& [stock, shown, colour] : {std::tuple{920000, "920K/", "#11E11B"}, {1000, "1000/", "#FA5555"}}) {
    SCOPED_TRACE(stock);
    Server(Format("money MtFish {0}", stock));
    Open(UIFormId::SLGProduceSoldier, SLGProduceSoldierFormController::Sample());
    m_Player.ExpectText("SLGProduceSoldier/FishNum_Txt", "102K");
    m_Player.ExpectText("SLGProduceSoldier/SurplusFishNum_Txt", shown);
    m_Player.ExpectTint("SLGProduceSoldier/SurplusFishNum_Txt", colour);
    UIExtension::CloseUIForm(UIFormId::SLGProduceSoldier);
    m_Player.WaitClosed("SLGProduceSoldier");
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
