#include <utility>
#include <vector>

#include "base/Scope.h"
#include "panels/effects/ItemGetEffectHelper.h"
#include "panels/support/ScreenFixture.h"
#include "social/challenges/LeagueGiftFormController.h"
#include "ui/ids/social/Challenges.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class LeagueGiftScreenTest : public ScreenFixture {};

// A gift whose time is up asks for a new list once, however often a server that has not dropped it yet lists it.
TEST_F(LeagueGiftScreenTest, AnExpiredGiftAsksForTheListOnlyOnce) {
  Open(UIFormId::LeagueGift);
  m_Player.ExpectText("LeagueGift/GiftGrid/#1/LabName", "Hunter's Share");
  CountSent("NcLeagueGift");
  const std::string stale =
      "push Msg.NsLeagueGift gifts { id: 7001 cfgId: 1 endTime: 1 } gifts { id: 7002 cfgId: 2 "
      "endTime: 1 } box { cfgId: 1 exp: 10 }";
  Server(stale);
  m_Player.Advance(2);
  // One request for each of the two gifts; the sandbox answers without them.
  EXPECT_EQ(CountSent("NcLeagueGift"), 2);
  Server(stale);
  m_Player.Advance(2);
  Server(stale);
  m_Player.Advance(2);
  EXPECT_EQ(CountSent("NcLeagueGift"), 0);
}

// The list of chests opens at the alliance's own chest, the last of the five or one that the table lacks, and lists
// all five.
TEST_F(LeagueGiftScreenTest, TheListOfChestsOpensAtAnyChestOfTheAlliance) {
  for (const int boxId : {5, 99}) {
    SCOPED_TRACE(boxId);
    Open(UIFormId::LeagueGiftBoxList, boxId);
    m_Player.Advance(0.5f);
    m_Player.ExpectVisible("LeagueGiftBoxList/=Oak Chest");
    m_Player.ExpectVisible("LeagueGiftBoxList/=Royal Chest");
    UIExtension::CloseUIForm(UIFormId::LeagueGiftBoxList);
    m_Player.WaitClosed("LeagueGiftBoxList");
  }
}

// The chest's bar gives way to the open button exactly when it is full.
TEST_F(LeagueGiftScreenTest, TheChestOpensWhenItsEnergyIsFull) {
  Open(UIFormId::LeagueGift);
  Server("push Msg.NsLeagueGift box { cfgId: 1 exp: 99 }");
  m_Player.ExpectText("LeagueGift/LabProgress", "99/100");
  m_Player.ExpectHidden("LeagueGift/BtnOpenBox");
  m_Player.ExpectText("LeagueGift/NoGift", "No gifts*");
  Server("push Msg.NsLeagueGift box { cfgId: 1 exp: 100 }");
  m_Player.ExpectHidden("LeagueGift/ProgressBar");
  m_Player.ExpectText("LeagueGift/BtnOpenBox", "Open");
}

// What a gift or the chest holds flies in from where it was tapped: the Hunter's Share its hourglass and gold, and
// the first chest, which the share fills from 90 to 100, its ten diamonds and an hourglass of an hour.
TEST_F(LeagueGiftScreenTest, TheGiftsAndTheChestsGoodsFlyInAsTheirLootNamesThem) {
  using Flight = std::pair<std::string, int>;
  std::vector<Flight> flights;
  Scope listening;
  listening.Subscribe<ItemGetEffectHelper::EAAddItemGetEffect>(&listening, [&](const auto& event) {
    for (const ItemEffectVO& flight : event.Parameters.ItemEffectList)
      flights.emplace_back(flight.m_Name, flight.m_Num);
  });
  Open(UIFormId::LeagueGift);
  m_Player.Tap("LeagueGift/GiftGrid/#1/BtnOpen");
  m_Player.ExpectText("LeagueGift/LabProgress", "100/100");
  EXPECT_EQ(flights, (std::vector<Flight>{{"Hourglass (5m)", 1}, {"1,000 Gold", 1}}));
  flights.clear();
  m_Player.Tap("LeagueGift/BtnOpenBox");
  m_Player.ExpectText("LeagueGift/LabProgress", "0/200");
  EXPECT_EQ(flights, (std::vector<Flight>{{"10 Diamonds", 2}, {"Hourglass (1h)", 1}}));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
