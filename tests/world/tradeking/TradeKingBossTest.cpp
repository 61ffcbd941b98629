// A trade port's lord lists the troops of the day's difficulty, one row to a kind of soldier, and the fight page the
// soldiers the voyage supplies: a troop of a single soldier is listed, a troop of none is not.
#include <gtest/gtest.h>

#include "base/Format.h"
#include "data/rows/DRTradeofkingdifficulty.h"
#include "models/explore/UserTradeKing.h"
#include "models/heroes/Staff.h"
#include "models/research/CollegeTech.h"
#include "panels/support/ScreenFixture.h"
#include "ui/ids/world/Tradeking.h"
#include "world/tradeking/UITradeKingBossFormController.h"
#include "world/tradeking/UITradeKingFightFormController.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class TradeKingBossTest : public ScreenFixture {};

TEST_F(TradeKingBossTest, ATroopOfOneSoldierIsListedAndOneOfNoneIsNot) {
  // The voyage's own page asks the server for the day's difficulty.
  Open(UIFormId::UITradeKingMain);
  m_Player.Advance(1);
  const int difficulty = Get<UserTradeKing>().CityDifficulty;
  SetTable<DRTradeofkingdifficulty>(Format("#Id\tsoldier\tsupply\n{0}\t101,1|201,0|303,2\t101,150\n", difficulty));
  Open(UIFormId::UITradeKingBoss, UITradeKingBossFormController::Parameters{1});
  m_Player.ExpectRows("UITradeKingBoss/SolderRoot", 2);
  m_Player.ExpectText("UITradeKingBoss/SolderRoot/#1", "*Lv. 1 1");
  m_Player.ExpectText("UITradeKingBoss/SolderRoot/#2", "*Lv. 3 2");
}

// The fight page starts each kind's slider at the whole supply of the player's research group, a supply of a single
// soldier included, and leaves a kind of none out.
TEST_F(TradeKingBossTest, TheFightSuppliesATroopOfOneSoldierAndNotOneOfNone) {
  const int group = Get<CollegeTech>().CurResearchGroup;
  SetTable<DRTradeofkingdifficulty>(Format("#Id\tsoldier\tsupply\n{0}\t101,150\t101,1|201,0|303,2\n", group));
  Open(UIFormId::UITradeKingFight, UITradeKingFightFormController::Parameters{1});
  m_Player.ExpectRows("UITradeKingFight/ScrollView/Content", 2);
  m_Player.ExpectText("UITradeKingFight/ScrollView/Content/#1/NameAndLevelTxt", "Lv. 1*");
  m_Player.ExpectText("UITradeKingFight/ScrollView/Content/#1/AmountValue", "1");
  m_Player.ExpectFill("UITradeKingFight/ScrollView/Content/#1/Slider", 100);
  m_Player.ExpectText("UITradeKingFight/ScrollView/Content/#2/NameAndLevelTxt", "Lv. 3*");
  m_Player.ExpectText("UITradeKingFight/ScrollView/Content/#2/AmountValue", "2");
  // Both go to sea: the replay's first group is the single soldier.
  m_Player.Tap("UITradeKingFight/BtnFight");
  m_Player.WaitOpen("ReplayBattle");
  m_Player.ExpectText("ReplayBattle/PlayerSoldier/#1/Num", "1");
  m_Player.ExpectText("ReplayBattle/PlayerSoldier/#2/Num", "2");
}

// With every slider taken down to none the fight is refused, and nothing is sent.
TEST_F(TradeKingBossTest, AFightWithNoSoldierChosenIsRefused) {
  const int group = Get<CollegeTech>().CurResearchGroup;
  SetTable<DRTradeofkingdifficulty>(Format("#Id\tsoldier\tsupply\n{0}\t101,150\t101,1|303,2\n", group));
  Open(UIFormId::UITradeKingFight, UITradeKingFightFormController::Parameters{1});
  m_Player.Tap("UITradeKingFight/ScrollView/Content/#1/Decrease");
  m_Player.Tap("UITradeKingFight/ScrollView/Content/#2/Decrease");
  m_Player.Tap("UITradeKingFight/ScrollView/Content/#2/Decrease");
  m_Player.ExpectText("UITradeKingFight/ScrollView/Content/#2/AmountValue", "0");
  CountSent(kAnyRequest);
  m_Player.Tap("UITradeKingFight/BtnFight");
  m_Player.ExpectText("Toast/Text", "No soldiers, no fight!");
  m_Player.Advance(1);
  EXPECT_EQ(CountSent("NcTradeFight"), 0);
  EXPECT_TRUE(IsOpen(UIFormId::UITradeKingFight));
}

// A fleet without a hero is refused whatever soldiers it takes.
TEST_F(TradeKingBossTest, AFightWithoutAHeroIsRefused) {
  auto& staff = Get<Staff>();
  for (int team = 0; team < staff.TeamCount; ++team) staff.GetTeam(team)->Heroes.clear();
  Open(UIFormId::UITradeKingFight, UITradeKingFightFormController::Parameters{1});
  CountSent(kAnyRequest);
  m_Player.Tap("UITradeKingFight/BtnFight");
  m_Player.ExpectText("Toast/Text", "The fleet needs a hero.");
  m_Player.Advance(1);
  EXPECT_EQ(CountSent("NcTradeFight"), 0);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
