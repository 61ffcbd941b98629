#include "base/Strings.h"
#include "messages/Admiral.h"
#include "messages/Hero.h"
#include "messages/Item.h"
#include "messages/Player.h"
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

// Each level gained brings what its panel shows: the level's reward, into the bag, and its talent points. From level 9,
// 9200 experience reach 11 (4200 and 5000 of mainlord.txt): level 10's reward is loot 1002 (two 5-minute hourglasses,
// 2041, and two 10-diamond packs, 1051), level 11's is loot 1003 (two 1-hour hourglasses, 2042, and six packs), and
// the talent points rise from level 9's 16 to level 11's 20.
TEST_F(AdmiralTest, EachLevelGainedGrantsItsRewardAndItsTalentPoints) {
  constexpr int kShortHourglass = 2041;
  constexpr int kLongHourglass = 2042;
  constexpr int kDiamondPack = 1051;
  TestClient& client = LogInNewcomer();
  Player& player = client.Self();
  player.Info.Level = 9;
  player.Info.Exp = 0;
  player.Info.TalentPoint = 16;
  const int shortGlasses = ItemCount(player, kShortHourglass);
  const int longGlasses = ItemCount(player, kLongHourglass);
  const int packs = ItemCount(player, kDiamondPack);
  client.Inbox.clear();

  Run("exp 9200");
  const auto levelUp = client.Take<NsOnLevelUp>();
  EXPECT_EQ(levelUp.Level, 11);
  EXPECT_EQ(levelUp.EXP, 0);
  EXPECT_EQ(ItemCount(player, kShortHourglass), shortGlasses + 2);
  EXPECT_EQ(ItemCount(player, kLongHourglass), longGlasses + 2);
  EXPECT_EQ(ItemCount(player, kDiamondPack), packs + 8);
  // The bag hears of each item added.
  std::map<int, int> added;
  for (const Ref<Packet>& message : client.Inbox) {
    if (const auto change = message.As<NsItemsChange>()) {
      for (const PbSlgprop& item : change->SlgProps) added[item.Id] += item.Count;
    }
  }
  EXPECT_EQ(added, (std::map<int, int>{{kDiamondPack, 8}, {kShortHourglass, 2}, {kLongHourglass, 2}}));
  EXPECT_EQ(client.Take<NsTalentPointChange>().TalentPoint, 20);
  EXPECT_EQ(player.Info.TalentPoint, 20);

  // Experience that stays within the level brings nothing.
  client.Inbox.clear();
  Run("exp 10");
  EXPECT_EQ(client.Take<NsSyncUserExp>().EXP, 10);
  EXPECT_THROW(client.Take<NsItemsChange>(), std::exception);
  EXPECT_THROW(client.Take<NsTalentPointChange>(), std::exception);

  Restart();
  Player& again = LogInNewcomer().Self();
  EXPECT_EQ(again.Info.Level, 11);
  EXPECT_EQ(ItemCount(again, kDiamondPack), packs + 8);
  EXPECT_EQ(again.Info.TalentPoint, 20);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora::sandbox
