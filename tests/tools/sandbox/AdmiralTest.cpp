#include "base/Strings.h"
#include "messages/Admiral.h"
#include "messages/Hero.h"
#include "sandbox/Feature.h"
#include "tools/sandbox/support/SandboxTest.h"

namespace velmora::sandbox {
inline namespace VELMORA_UNITY_ID {

class AdmiralTest : public SandboxTest {
 protected:
  void Run(const std::string& line) {
    std::vector<std::string> words = Split(line, ' ');
    const std::string name = words.front();
    TheRealm().RunCommand(name, {words.begin() + 1, words.end()});
  }

  static int Refusal(TestClient& client, const Packet& request) { return client.Ask<NsError>(request).ErrCode; }
};

constexpr int kAstrolabe = 1;  // needs nothing
constexpr int kDoubloon = 2;   // worn by the veteran in the first slot
constexpr int kConch = 3;      // needs 10000 fish gathered
constexpr int kCrown = 8;      // not found by the veteran
constexpr int kOpenSlots = 5;  // at the veteran's level
constexpr int kResetItem = 5002;

TEST_F(AdmiralTest, ATreasureGoesOnlyIntoAnOpenSlotOnceFoundAndWhenItsConditionHolds) {
  TestClient& client = LogInVeteran();
  const auto start = client.Ask<NsInitTreasures>(NcInitTreasures());
  EXPECT_EQ(start.Equippeds.at(0), kDoubloon);
  EXPECT_EQ(start.Equippeds.size(), 6U);

  for (const NcEquipTreasure& refused :
       {NcEquipTreasure({.Slot = kOpenSlots, .Id = kAstrolabe}), NcEquipTreasure({.Slot = 1, .Id = kCrown}),
        NcEquipTreasure({.Slot = 1, .Id = kConch}), NcEquipTreasure({.Slot = 1, .Id = kDoubloon}),
        NcEquipTreasure({.Slot = 1, .Id = -1}), NcEquipTreasure({.Slot = 9, .Id = -1})}) {
    EXPECT_EQ(Refusal(client, refused), -1) << refused.Slot << " " << refused.Id;
  }

  const auto put = client.Ask<NsEquipTreasure>(NcEquipTreasure({.Slot = 1, .Id = kAstrolabe}));
  EXPECT_EQ(put.Slot, 1);
  EXPECT_EQ(put.Id, kAstrolabe);
  EXPECT_EQ(client.Ask<NsEquipTreasure>(NcEquipTreasure({.Slot = 0, .Id = -1})).Id, -1);
  const auto after = client.Ask<NsInitTreasures>(NcInitTreasures());
  EXPECT_EQ(after.Equippeds.at(0), -1);
  EXPECT_EQ(after.Equippeds.at(1), kAstrolabe);
}

TEST_F(AdmiralTest, ALevelCostsAPointOnceTheLevelsItNeedsAreLearnt) {
  TestClient& client = LogInVeteran();
  Player& player = client.Self();
  const int points = player.Info.TalentPoint;
  // Steady Aim needs the second level of Cutlass Drill, which the veteran has.
  const auto learnt = client.Ask<NsTalentUpgrade>(NcUpgradeTalent({.TalentGroupId = 11}));
  EXPECT_EQ(learnt.TalentId, 1101);
  EXPECT_EQ(learnt.TalentPoint, points - 1);
  // Broadside needs the second levels of Steady Aim and Short Fuses.
  EXPECT_EQ(Refusal(client, NcUpgradeTalent({.TalentGroupId = 13})), -1);
  EXPECT_EQ(Refusal(client, NcUpgradeTalent({.TalentGroupId = 99})), static_cast<int>(ErrorCode::ErrNoTable));

  const auto top = client.Ask<NsTalentUpgrade>(NcUpgradeTalentToMax({.TalentGroupId = 11}));
  EXPECT_EQ(top.TalentId, 1105);
  EXPECT_EQ(top.TalentPoint, points - 5);
  EXPECT_EQ(Refusal(client, NcUpgradeTalent({.TalentGroupId = 11})), static_cast<int>(ErrorCode::ErrMaxLevel));

  player.Info.TalentPoint = 2;
  EXPECT_EQ(client.Ask<NsTalentUpgrade>(NcUpgradeTalentToMax({.TalentGroupId = 12})).TalentId, 1202);
  EXPECT_EQ(Refusal(client, NcUpgradeTalentToMax({.TalentGroupId = 12})), -1);
}

TEST_F(AdmiralTest, AResetTakesAResetItemAndGivesBackEveryPointOfTheLevel) {
  TestClient& client = LogInVeteran();
  Player& player = client.Self();
  Run(Format("item {0} 1", kResetItem));
  const auto reset = client.Ask<NsRsetTalent>(NcRsetTalent());
  EXPECT_EQ(reset.TalentPoint, Row<DRMainlord>(player.Info.Level).TalentPoint);
  EXPECT_TRUE(player.Info.Talents.empty());
  EXPECT_EQ(ItemCount(player, kResetItem), 0);
  // Nothing to reset, and then no item to reset with.
  EXPECT_EQ(Refusal(client, NcRsetTalent()), -1);
  client.Ask<NsTalentUpgrade>(NcUpgradeTalent({.TalentGroupId = 10}));
  EXPECT_EQ(Refusal(client, NcRsetTalent()), static_cast<int>(ErrorCode::ErrNotEnoughItem));
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::sandbox
