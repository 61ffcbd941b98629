#include "panels/support/ScreenFixture.h"

namespace velmora {
namespace {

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

}  // namespace
}  // namespace velmora
