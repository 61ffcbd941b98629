// The sea's forms that cannot show anything true without the value they open with.
#include <gtest/gtest.h>

#include "base/Enum.h"
#include "drive/ErrorWatch.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "models/explore/CityManager.h"
#include "models/explore/NpcExchangeGoodsManager.h"
#include "ui/UIExtension.h"
#include "ui/ids/world/Exchange.h"
#include "ui/ids/world/Kingcity.h"
#include "ui/ids/world/March.h"
#include "ui/ids/world/Minimap.h"
#include "ui/ids/world/Movecity.h"
#include "ui/ids/world/Npccity.h"
#include "ui/ids/world/Search.h"
#include "ui/ids/world/Support.h"
#include "ui/ids/world/Tradeking.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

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
  for (const FormId form : {UIFormId::KingCityInfo,    UIFormId::KingCityRewardList, UIFormId::KingCityStrengthenList,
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

// A building of the city opens its own form for that city, which shows the city rather than leaving at once: the
// hall the city's name, the exchange the first of the goods that the server says the city sells.
TEST_F(OpeningTest, ACitysBuildingOpensItsFormForTheCity) {
  using Type = City::Building::BuildingType;
  const auto city = CityManager::GetCity(1);
  ASSERT_TRUE(city);
  const auto firstGoodsName = [] {
    const auto stock = NpcExchangeGoodsManager::GoodsOfCity(1);
    const auto goods = stock && !stock->empty() ? NpcExchangeGoodsManager::FindGoods(stock->begin()->first) : nullptr;
    return goods ? goods->Name : std::string("no goods");
  };
  for (const auto& [type, form, shows] : {std::tuple(Type::Exchange, "Exchange", "Exchange/NpcInventoryGrid/#1/Name"),
                                          std::tuple(Type::CityHall, "NpcCityHall", "NpcCityHall/Column/Name")}) {
    SCOPED_TRACE(form);
    int position = -1;
    for (const auto& [at, building] : city->Buildings()) {
      if (building.Type == type) position = at;
    }
    ASSERT_GE(position, 0);
    CityManager::InvokeBuildingFunction(city->Id, position);
    m_Player.WaitOpen(form);
    m_Player.Advance(0.5f);
    m_Player.ExpectText(shows, type == Type::Exchange ? firstGoodsName() : city->Name);
    UIExtension::CloseAllUiFormWithOutMain();
    m_Player.Advance(0.5f);
  }
  // No building stands at a position beyond the city's layout.
  CityManager::InvokeBuildingFunction(city->Id, 99);
  m_Player.Advance(0.5f);
  EXPECT_FALSE(UIExtension::IsOpenOrLoading(UIFormId::Exchange));
  EXPECT_FALSE(UIExtension::IsOpenOrLoading(UIFormId::NpcCityHall));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
