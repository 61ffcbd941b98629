#include "data/rows/DRPirateattack.h"
#include "messages/Mail.h"
#include "messages/MonsterCharge.h"
#include "tools/sandbox/support/SandboxTest.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

using VisitorsTest = SandboxTest;

NcOpenMonsterCharge OpenWithStarts(int starts) {
  NcOpenMonsterCharge request;
  for (int i = 0; i < starts; ++i) request.DstPos.push_back(PbVector2({.X = 460 + i, .Y = 310}));
  return request;
}

// Each wave is the next of the table, with a pirate for each of its rows that has a start; after the last, the last
// comes again.
TEST_F(VisitorsTest, WavesComeInTurnAndTheLastComesAgain) {
  TestClient& client = LogInNewcomer();
  int lastWave = 0;
  for (const DRPirateattack& row : Rows<DRPirateattack>()) lastWave = std::max(lastWave, row.WaveNum);
  for (int wave = 1; wave <= lastWave + 1; ++wave) {
    const NsSyncMonsterCharge opened = client.Ask<NsSyncMonsterCharge>(OpenWithStarts(2));
    const int expected = std::min(wave, lastWave);
    size_t rows = 0;
    for (const DRPirateattack& row : Rows<DRPirateattack>()) rows += row.WaveNum == expected ? 1 : 0;
    ASSERT_EQ(opened.Monsters.size(), std::min<size_t>(rows, 2)) << "wave " << wave;
    for (const PbMonsterCharge& pirate : opened.Monsters) {
      EXPECT_EQ(Row<DRPirateattack>(pirate.TableId).WaveNum, expected) << "wave " << wave;
    }
    client.Ask<NsMonsterRetreat>(NcCloseMonsterCharge());
  }
}

// A pirate that reaches the harbour is driven off and reported once; a pirate of no wave brings no report.
TEST_F(VisitorsTest, APirateAtTheHarbourIsReportedOnce) {
  TestClient& client = LogInNewcomer();
  const NsSyncMonsterCharge opened = client.Ask<NsSyncMonsterCharge>(OpenWithStarts(1));
  ASSERT_EQ(opened.Monsters.size(), 1u);
  const int pirate = opened.Monsters.front().TableId;
  client.Inbox.clear();
  client.Send(NcMonsterChargeArriver({.TableId = pirate}));
  EXPECT_EQ(client.Take<NsAddNewMail>().MailType, EMailType::BattleReport);
  client.Send(NcMonsterChargeArriver({.TableId = pirate}));
  client.Send(NcMonsterChargeArriver({.TableId = 999}));
  EXPECT_THROW(client.Take<NsAddNewMail>(), std::exception);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::sandbox
