#include <string>

#include "engine/text/RichText.h"
#include "models/ranking/RankModel.h"
#include "panels/support/ScreenFixture.h"
#include "social/ranking/RankFormController.h"
#include "ui/ids/social/Ranking.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using Type = RankModel::Type;

class RankingScreenTest : public ScreenFixture {
 protected:
  void OpenOnAlliances() {
    Open(UIFormId::Rank);
    m_Player.ExpectText("Rank/RankGroup/#1/UserName", "Marlow");
    m_Player.Tap("Rank/LeagueBtn");
    m_Player.ExpectText("Rank/RankGroup/#1/UserName", "JDT");
  }
};

// A ranking that comes in after the player has moved to another tab is kept for later and drawn nowhere, and so is
// the news that one has nothing.
TEST_F(RankingScreenTest, ALateRankingForAnotherTabLeavesTheShownOneAlone) {
  OpenOnAlliances();
  Server(
      "push Msg.NsRankingListInfoPersonal rankingListType: 0 pageCount: 1 currentPage: 1 "
      "rankingList { userId: 900 userName: \"Latecomer\" weight: 999999999 } "
      "rankingListSelf { userId: 1 userName: \"Marlow\" weight: 5 }");
  m_Player.ExpectText("Rank/RankGroup/#1/UserName", "JDT");
  m_Player.ExpectText("Rank/Top1/UNameTop", "JDT");
  Server("push Msg.NsRankingListInfoPersonal rankingListType: 2 currentPage: 0");
  m_Player.ExpectHidden("Rank/NoData");
  m_Player.ExpectText("Rank/RankGroup/#1/UserName", "JDT");

  // Kept, it shows at once on its own tab.
  m_Player.Tap("Rank/BattleBtn");
  m_Player.ExpectText("Rank/RankGroup/#1/UserName", "Latecomer");
}

// Opening the rankings asks for the captain's alliance, whose place his own row of the alliances shows, only while
// he has one.
TEST_F(RankingScreenTest, OpeningTheRankingsAsksForTheCaptainsAllianceOnlyWhileHeHasOne) {
  CountSent("NcReqLeagueInfo");
  Open(UIFormId::Rank);
  EXPECT_EQ(CountSent("NcReqLeagueInfo"), 1);
  UIExtension::CloseUIForm(UIFormId::Rank);
  m_Player.WaitClosed("Rank");

  Server("league-leave");
  CountSent("NcReqLeagueInfo");
  Open(UIFormId::Rank);
  EXPECT_EQ(CountSent("NcReqLeagueInfo"), 0);
}

// A loaded ranking is shown from memory for fifteen minutes, then asked for again the next time its tab is chosen.
TEST_F(RankingScreenTest, ALoadedRankingIsAskedForAgainOnlyAfterFifteenMinutes) {
  OpenOnAlliances();
  CountSent("NcRankingListInfo");
  m_Player.Tap("Rank/BattleBtn");
  m_Player.Tap("Rank/LeagueBtn");
  m_Player.Tap("Rank/LeagueBtn");
  EXPECT_EQ(CountSent("NcRankingListInfo"), 0);

  m_Player.Advance(15 * 60 + 1);
  m_Player.Tap("Rank/BattleBtn");
  EXPECT_EQ(CountSent("NcRankingListInfo"), 1);
  m_Player.ExpectText("Rank/RankGroup/#1/UserName", "Marlow");
}

// A ranking that the server has nothing for says so and still pins the captain's own row: under his name for a
// ranking of captains, with no place and no alliance yet, and as no alliance at all for the ranking of alliances.
TEST_F(RankingScreenTest, ARankingWithNothingInItPinsAPlaceholderOwnRow) {
  Open(UIFormId::Rank);
  m_Player.ExpectText("Rank/RankGroup/#1/UserName", "Marlow");
  const struct {
    const char* Tab;
    const char* Nothing;
    const char* Name;
    const char* Second;
  } cases[] = {
      {"Rank/CollectionBtn", "Msg.NsRankingListInfoPersonal rankingListType: 2 currentPage: 0", "Marlow", nullptr},
      {"Rank/LeagueBtn", "Msg.NsRankingListInfoLeague rankingListType: 6 currentPage: 0", "--", "No alliance"},
  };
  for (const auto& [tab, nothing, name, second] : cases) {
    Server("silence Msg.NcRankingListInfo");
    m_Player.Tap(tab);
    Server("resume");
    Server(std::string("push ") + nothing);
    m_Player.ExpectVisible("Rank/NoData");
    m_Player.ExpectHidden("Rank/Content");
    m_Player.ExpectText("Rank/MyRankItem/UserName", name);
    m_Player.ExpectVisible("Rank/MyRankItem/NoRank");
    if (second) {
      m_Player.ExpectText("Rank/MyRankItem/LeagueName", second);
    } else {
      m_Player.ExpectVisible("Rank/MyRankItem/NoLeague");
    }
  }
}

// A list of alliances too long to take is announced like one of captains; an answer of another screen is not.
TEST_F(RankingScreenTest, AnAllianceRankingTooLongToTakeIsAnnounced) {
  m_Errors.Allow("Skipped Msg.NsRankingListInfoLeague of 3476784 bytes");
  m_Errors.Allow("Skipped Msg.NsGetMailList of 3476784 bytes");
  OpenOnAlliances();
  Server("oversized 3476784 Msg.NsGetMailList");
  m_Player.Advance(0.5f);
  EXPECT_FALSE(IsOpen(UIFormId::Confirm));
  Server("oversized 3476784 Msg.NsRankingListInfoLeague");
  m_Player.WaitOpen("Confirm");
  m_Player.ExpectText("Confirm/Title", "Too Much to Show");
  m_Player.ExpectText("Confirm/Description", "*(3.3 MB)*");
  m_Player.Tap("Confirm/Confirm");
  m_Player.WaitClosed("Rank");
}

// The pinned row of the alliance ranking for a captain in no alliance, and the places with and without medals.
TEST_F(RankingScreenTest, TheOwnRowShowsPlacesAndAnAbsentAlliance) {
  const auto view = Show("Rank");
  ReferenceCollector& row = *view->GetComponent<ReferenceCollector>()->Get<ReferenceCollector>("MyRankItem");
  const RankModel& model = Get<RankModel>();
  using Item = RankFormController::RankInfoItem;

  Item::Reset(row);
  Item::SetData(row, {.Type = Type::League, .LeagueId = -1, .Order = RankModel::kNotListed, .Weight = 5}, true, model);
  EXPECT_EQ(TextOf(row.Get("UserName")), "--");
  EXPECT_EQ(TextOf(row.Get("LeagueName")), "No alliance");
  EXPECT_EQ(TextOf(row.Get("DataValue")), "--");
  EXPECT_TRUE(row.Get("NoRank")->ActiveSelf());
  EXPECT_FALSE(row.Get("RankBg")->ActiveSelf());

  const struct {
    int Order;
    const char* Medal;
  } places[] = {{1, "First"}, {2, "Second"}, {3, "Third"}, {4, nullptr}, {12, nullptr}};
  for (const auto& [order, medal] : places) {
    Item::Reset(row);
    Item::SetData(row,
                  {.Type = Type::Trade, .IsPersonal = true, .UserName = ForeignText("<b>Wren</b>"), .Order = order},
                  true, model);
    for (const char* each : {"First", "Second", "Third"}) {
      EXPECT_EQ(row.Get(each)->ActiveSelf(), medal && std::string(medal) == each) << order;
    }
    EXPECT_EQ(row.Get("ValueRank")->ActiveSelf(), !medal) << order;
    if (!medal) {
      EXPECT_EQ(TextOf(row.Get("ValueRank")), std::to_string(order));
    }
    EXPECT_TRUE(row.Get("NoLeague")->ActiveSelf());
    EXPECT_FALSE(row.Get("LeagueName")->ActiveSelf());
  }
  // Another captain's name is shown as written, never as markup.
  EXPECT_EQ(TextOf(row.Get("UserName")), RichText::Escape("<b>Wren</b>"));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
