// Battle records as another player's fight leaves them, with any numbers in them: the replay plays each to its end,
// or as far as it goes, without an error, and closes.
#include "base/Format.h"
#include "base/Random.h"
#include "messages/Battle.h"
#include "models/support/RandomMessage.h"
#include "models/world/ReplayBattleParam.h"
#include "panels/support/ScreenFixture.h"
#include "social/replay/ReplayBattleFormController.h"
#include "ui/UIExtension.h"
#include "ui/ids/social/Replay.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

constexpr int kRecords = 30;

using ReplayRecordsTest = ScreenFixture;

TEST_F(ReplayRecordsTest, AnyRecordPlaysWithoutAnError) {
  // A soldier or monster that no row describes is logged and left out.
  m_Errors.Allow("== null");
  m_Errors.Allow(">= Soldiers.Count");
  Random random(11);
  for (int record = 0; record < kRecords; ++record) {
    SCOPED_TRACE(Format("record {0}", record));
    const auto battle = RandomMessage(Msg::PbBattle::kClass, random).As<const Msg::PbBattle>();
    Open(UIFormId::ReplayBattle,
         ReplayBattleFormController::Param{.BattlePb = battle, .MailId = record + 1, .TotalNum = 100});
    m_Player.Advance(30);
    UIExtension::CloseUIForm(UIFormId::ReplayBattle);
    m_Player.WaitClosed("ReplayBattle");
    m_Errors.Check();
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
