// The sea's forms that cannot show anything true without the value they open with.
#include <gtest/gtest.h>

#include "base/Enum.h"
#include "drive/ErrorWatch.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "ui/UIExtension.h"
#include "ui/UIFormId.h"

namespace velmora {
namespace {

class OpeningTest : public testing::Test {
 protected:
  void SetUp() override {
    m_Player.WaitOpen("SLGMain", 30);
    m_Player.WaitClosed("Loading", 30);
  }
  void TearDown() override { m_Errors.Check(); }

  drive::GameClient m_Client;
  drive::ErrorWatch m_Errors;
  drive::Player m_Player{m_Client};
};

// Opened with nothing, each leaves at once, where it showed city 0, the corner of the sea or an empty result, or
// failed to open.
TEST_F(OpeningTest, AFormThatNeedsItsValueLeavesWithoutIt) {
  m_Errors.Allow("to show anything, and was opened with nothing.");
  for (const UIFormId form : {UIFormId::KingCityInfo,    UIFormId::KingCityRewardList, UIFormId::KingCityStrengthenList,
                              UIFormId::UITradeKingBoss, UIFormId::UITradeKingFight,   UIFormId::UITradeKingFightResult,
                              UIFormId::MapSignInsert,   UIFormId::Exchange,           UIFormId::Goods,
                              UIFormId::MoveCity,        UIFormId::MoveCityConfirm,    UIFormId::NpcCity,
                              UIFormId::NpcCityHall,     UIFormId::NpcCityDetail,      UIFormId::NpcCityRecommend,
                              UIFormId::RouteDetails,    UIFormId::ExchangeResult,     UIFormId::DiscountResult,
                              UIFormId::Invest,          UIFormId::ReinforeRecall,     UIFormId::ReinforeLeagueInfo,
                              UIFormId::TransportMarch,  UIFormId::TransportMembers,   UIFormId::March,
                              UIFormId::ArmyDetail,      UIFormId::BattleFormation,    UIFormId::CruiseLiner}) {
    SCOPED_TRACE(EnumName(form));
    UIExtension::OpenUIForm(form);
    m_Player.Advance(0.5f);
    EXPECT_FALSE(UIExtension::IsOpenOrLoading(form));
  }
  // A result that leaves opens no next one of nothing.
  EXPECT_FALSE(UIExtension::IsOpenOrLoading(UIFormId::ExchangeResult));
}

}  // namespace
}  // namespace velmora
