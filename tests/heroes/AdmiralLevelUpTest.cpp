#include <string>
#include <utility>
#include <vector>

#include "base/Format.h"
#include "base/Scope.h"
#include "base/Strings.h"
#include "data/TableMgr.h"
#include "data/rows/DRLootfix.h"
#include "data/rows/DRMainlord.h"
#include "heroes/admiral/AdmiralLevelUpFormController.h"
#include "models/player/UserInfo.h"
#include "panels/effects/ItemGetEffectHelper.h"
#include "panels/support/ScreenFixture.h"
#include "ui/ids/heroes/Admiral.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class AdmiralLevelUpTest : public ScreenFixture {
 protected:
  // The sample's table of fixed loot with one row as the text gives it.
  void SetLoot(int id, const std::string& row) {
    const std::string sample = SampleTable("lootfix.txt");
    std::string loot;
    for (const auto& line : Split(sample, '\n')) {
      if (line.empty()) continue;
      loot += (line.starts_with(std::to_string(id) + "\t") ? std::to_string(id) + "\t" + row : line) + "\n";
    }
    ASSERT_NE(loot, sample);
    SetTable<DRLootfix>(loot);
  }
};

// Up to four rewards share one row; a level of five shows the first three above and the other two in a row below.
TEST_F(AdmiralLevelUpTest, FiveRewardsTakeTwoRows) {
  const auto level = TableMgr::GetDataRow<DRMainlord>(Get<UserInfo>().UserLevel);
  ASSERT_TRUE(TableMgr::FindDataRow<DRLootfix>(level->LevelReward));
  SetLoot(level->LevelReward,
          "10000,Slgprop,2041,1,1|10000,Slgprop,2042,1,1|10000,Slgprop,2043,1,1|10000,Slgprop,1051,1,1|"
          "10000,Slgprop,6011,1,1");
  Open(UIFormId::AdmiralLevelUp, 1);
  // One cell every half second.
  m_Player.Advance(3);
  m_Player.ExpectRows("AdmiralLevelUp/HL1", 3);
  m_Player.ExpectRows("AdmiralLevelUp/HL2", 2);
}

// Four rewards are the most that one row holds.
TEST_F(AdmiralLevelUpTest, FourRewardsShareOneRow) {
  const auto level = TableMgr::GetDataRow<DRMainlord>(Get<UserInfo>().UserLevel);
  SetLoot(level->LevelReward,
          "10000,Slgprop,2041,1,1|10000,Slgprop,2042,1,1|10000,Slgprop,2043,1,1|10000,Slgprop,1051,1,1");
  Open(UIFormId::AdmiralLevelUp, 1);
  m_Player.Advance(3);
  m_Player.ExpectRows("AdmiralLevelUp/HL1", 4);
  m_Player.ExpectHidden("AdmiralLevelUp/HL2");
}

// What a level adds is told only where it adds something: level 25 recovers action no faster than level 24.
TEST_F(AdmiralLevelUpTest, AFigureTheLevelDoesNotRaiseShowsNoGain) {
  const int shown = Get<UserInfo>().UserLevel;
  const auto now = TableMgr::GetDataRow<DRMainlord>(shown);
  const auto before = TableMgr::GetDataRow<DRMainlord>(shown - 1);
  ASSERT_EQ(now->Activnum, before->Activnum);
  ASSERT_GT(now->Activ, before->Activ);
  Open(UIFormId::AdmiralLevelUp, 1);
  m_Player.ExpectText("AdmiralLevelUp/LabAddActionRecovery", "");
  m_Player.ExpectText("AdmiralLevelUp/LabAddActionPonit", "+" + std::to_string(now->Activ - before->Activ));
}

// Each of the five figures shows what the level adds to the one before, and nothing where it adds nothing: the
// veteran's level 25 against level 24, then a level 25 made the same as level 24 in every figure.
TEST_F(AdmiralLevelUpTest, EachFigureShowsItsOwnGainAndNoneWhereTheLevelAddsNothing) {
  const int shown = Get<UserInfo>().UserLevel;
  ASSERT_EQ(shown, 25);
  const std::pair<const char*, const char*> gains[] = {{"LabAddActionPonit", "+2"},
                                                       {"LabAddActionRecovery", ""},
                                                       {"LabAddFreeSpeedup", "+10 s"},
                                                       {"LabAddTreasure", "+1"},
                                                       {"LabAddGift", "+2"}};
  Open(UIFormId::AdmiralLevelUp, 1);
  for (const auto& [label, gain] : gains) m_Player.ExpectText(Format("AdmiralLevelUp/{0}", label), gain);
  m_Player.Tap("AdmiralLevelUp/BtnOk");
  m_Player.Advance(1);

  std::string levels;
  std::string before;
  for (const auto& line : Split(SampleTable("mainlord.txt"), '\n')) {
    if (line.starts_with("24\t")) before = line.substr(line.find('\t', line.find('\t') + 1));
    levels += (line.starts_with("25\t") ? "25\t25" + before : line) + "\n";
  }
  ASSERT_FALSE(before.empty());
  SetTable<DRMainlord>(levels);
  Open(UIFormId::AdmiralLevelUp, 1);
  for (const auto& [label, gain] : gains) m_Player.ExpectText(Format("AdmiralLevelUp/{0}", label), "");
}

// Two levels gained at once show one panel each, the earlier first, and the last panel opens no other.
TEST_F(AdmiralLevelUpTest, TwoLevelsShowTwoPanelsAndTheLastOpensNoOther) {
  const int level = Get<UserInfo>().UserLevel;
  Open(UIFormId::AdmiralLevelUp, 2);
  m_Player.ExpectText("AdmiralLevelUp/LabCurLv", Format("Level {0}", level - 1));
  m_Player.Tap("AdmiralLevelUp/BtnOk");
  m_Player.Advance(1);
  m_Player.WaitOpen("AdmiralLevelUp");
  m_Player.ExpectText("AdmiralLevelUp/LabCurLv", Format("Level {0}", level));
  m_Player.Tap("AdmiralLevelUp/BtnOk");
  m_Player.Advance(1);
  EXPECT_FALSE(IsOpen(UIFormId::AdmiralLevelUp));
}

// Closing the panel sends the level's rewards flying to the counters, one icon for each reward row and its count:
// level 25 gives two eight-hour hourglasses and ten diamonds. A level whose loot draws nothing sends no flight.
TEST_F(AdmiralLevelUpTest, ClosingThePanelFliesTheLevelsRewards) {
  using Flight = std::pair<std::string, int>;
  std::vector<std::vector<Flight>> effects;
  Scope listening;
  listening.Subscribe<ItemGetEffectHelper::EAAddItemGetEffect>(&listening, [&](const auto& event) {
    auto& flights = effects.emplace_back();
    for (const ItemEffectVO& flight : event.Parameters.ItemEffectList)
      flights.emplace_back(flight.m_Name, flight.m_Num);
  });
  const auto level = TableMgr::GetDataRow<DRMainlord>(Get<UserInfo>().UserLevel);
  ASSERT_EQ(level->LevelReward, 1004);
  Open(UIFormId::AdmiralLevelUp, 1);
  EXPECT_TRUE(effects.empty());
  m_Player.Tap("AdmiralLevelUp/BtnOk");
  m_Player.Advance(1);
  EXPECT_EQ(effects, (std::vector<std::vector<Flight>>{{{"Hourglass (8h)", 2}, {"10 Diamonds", 10}}}));

  effects.clear();
  SetLoot(level->LevelReward, "0,Slgprop,2043,2,2");
  Open(UIFormId::AdmiralLevelUp, 1);
  m_Player.Tap("AdmiralLevelUp/BtnOk");
  m_Player.Advance(1);
  EXPECT_FALSE(IsOpen(UIFormId::AdmiralLevelUp));
  EXPECT_TRUE(effects.empty());
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
