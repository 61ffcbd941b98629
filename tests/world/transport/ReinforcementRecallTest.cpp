// The recall card of the captain's reinforcement counts its fit and its wounded apart, kind by kind, a kind that the
// server lists twice added up; an ally's room of no places shows no count and an empty bar.
#include <gtest/gtest.h>

#include "base/Format.h"
#include "panels/support/ScreenFixture.h"
#include "ui/ids/world/Support.h"
#include "world/support/ReinforeLeagueInfoFormController.h"
#include "world/support/ReinforeRecallFormController.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

using ReinforcementRecallTest = ScreenFixture;

// Swordsmen (101) come twice, 30 fit with 7 wounded and then 12 fit; musketeers (201) only wounded, 5 of them, and
// grenadiers (301) only fit, 9 of them. Each list keeps the sort of soldier.txt (41, 42, 43) and leaves out a kind
// of which it has none.
TEST_F(ReinforcementRecallTest, TheFitAndTheWoundedAreCountedApartKindByKind) {
  Open(UIFormId::ReinforeRecall, ReinforeRecallFormController::Sample());
  // The server's own answer to the opening comes first.
  m_Player.Advance(1);
  Server(
      "push Msg.NsReinforeArmyInfo army { army { soldiers { tableId: 101 health: 30 injury: 7 } "
      "soldiers { tableId: 201 injury: 5 } soldiers { tableId: 101 health: 12 } "
      "soldiers { tableId: 301 health: 9 } } }");
  m_Player.ExpectText("ReinforeRecall/HealthText", "51");
  m_Player.ExpectText("ReinforeRecall/InjuryText", "12");
  m_Player.ExpectRows("ReinforeRecall/HealthScrollContent", 2);
  m_Player.ExpectText("ReinforeRecall/HealthScrollContent/#1/SoliderNumText", "42");
  m_Player.ExpectText("ReinforeRecall/HealthScrollContent/#2/SoliderNumText", "9");
  m_Player.ExpectRows("ReinforeRecall/InjuryScrollContent", 2);
  m_Player.ExpectText("ReinforeRecall/InjuryScrollContent/#1/SoliderNumText", "7");
  m_Player.ExpectText("ReinforeRecall/InjuryScrollContent/#2/SoliderNumText", "5");
  m_Player.ExpectHidden("ReinforeRecall/NoInjuryState");
}

// The server tells the ally's room first with its places and then with none: the count goes and the bar empties.
TEST_F(ReinforcementRecallTest, AnAllysRoomOfNoPlacesShowsNoCountAndAnEmptyBar) {
  const auto ally = ReinforeLeagueInfoFormController::Sample();
  Open(UIFormId::ReinforeLeagueInfo, ally);
  m_Player.Advance(1);
  Server(Format("push Msg.NsReceiveArmyInfo uid: {0} receiveNum: 3000 roomCap: 30000", ally.TargetId));
  m_Player.ExpectText("ReinforeLeagueInfo/progressTex", "3000/30000");
  m_Player.ExpectFill("ReinforeLeagueInfo/ProgressImage_Img", 10);
  Server(Format("push Msg.NsReceiveArmyInfo uid: {0} receiveNum: 0 roomCap: 0", ally.TargetId));
  m_Player.ExpectFill("ReinforeLeagueInfo/ProgressImage_Img", 0);
  EXPECT_EQ(TextOf(m_Player.Find("ReinforeLeagueInfo/progressTex")), "");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
