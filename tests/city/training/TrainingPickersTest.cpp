// The barracks' two typed numbers, the soldier's level and the count of an order, at their edges and beyond: the
// field shows the number that the picker keeps, the figures are that level's, and the order sends it.
#include <gtest/gtest.h>

#include <string>

#include "base/Format.h"
#include "data/TableMgr.h"
#include "data/rows/DRSoldier.h"
#include "messages/College.h"
#include "messages/Common.h"
#include "models/city/ProduceSoldierModel.h"
#include "panels/support/ScreenFixture.h"
#include "ui/ids/city/Training.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

constexpr const char* kLevel = "SLGProduceSoldier/SoldierLevelInputField";
constexpr const char* kCount = "SLGProduceSoldier/SoldierNumInputField";
// Swordsmen are soldier type 1, their rows 101, 102, … by level.
constexpr int kSwordsmen = 1;
constexpr int kFirstSwordsman = 101;
// More digits than any int holds; the field takes seven of them, which are still beyond every range.
constexpr const char* kTooLong = "99999999999";
// What the veteran's captaincy and the parts that his admiral wears add to each swordsman's attack.
constexpr int kAttackAdded = 89;
constexpr int kLifeAdded = 7;

class TrainingPickersTest : public ScreenFixture {
 protected:
  void OpenSwordsmen() { Open(UIFormId::SLGProduceSoldier, Msg::TechnologyAttributeType::EtUnlockSwordsman); }

  std::string Shown(const std::string& element) { return TextOf(m_Player.Find(element)); }

  // A wait as the barracks write it: hours, minutes and seconds, with the days before them from a day on.
  static std::string Clock(int seconds) {
    const std::string time = Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    return seconds < 86400 ? time : Format("{0}D {1}", seconds / 86400, time);
  }

  // The swordsmen's levels in the tables; the veteran's research has unlocked them all.
  static int Levels() {
    int levels = 0;
    for (const DRSoldier& soldier : TableMgr::Rows<DRSoldier>()) levels += soldier.Type == kSwordsmen;
    return levels;
  }

  static const DRSoldier& Swordsman(int level) { return *TableMgr::GetDataRow<DRSoldier>(kFirstSwordsman + level - 1); }

  // The running training of swordsmen, as the server has it after the order.
  int Trained(int& soldierId) {
    const auto training = Get<ProduceSoldierModel>().GetProduceSoldier(Msg::ESoldierType::StSwordsman);
    soldierId = training ? training->TableId : 0;
    return training ? training->SoldierNum : 0;
  }
};

TEST_F(TrainingPickersTest, ATypedLevelIsKeptWithinTheLevelsThatResearchHasUnlocked) {
  const int top = Levels();
  ASSERT_GE(top, 3);
  const struct {
    std::string Typed;
    int Level;
  } cases[] = {
      {"0", 1},    {"1", 1},        {"2", 2}, {std::to_string(top), top}, {std::to_string(top + 1), top},
      {"99", top}, {kTooLong, top},
  };
  OpenSwordsmen();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    m_Player.Type(kLevel, c.Typed);
    m_Player.ExpectText(kLevel, std::to_string(c.Level));
    m_Player.ExpectText("SLGProduceSoldier/AttackAttr_Txt", std::to_string(Swordsman(c.Level).Attack + kAttackAdded));
    m_Player.ExpectText("SLGProduceSoldier/LifeAttr_Txt", std::to_string(Swordsman(c.Level).Hp + kLifeAdded));
  }

  // One soldier of the level typed beyond the top is one of the top level.
  m_Player.Type(kLevel, "99");
  m_Player.Type(kCount, "1");
  m_Player.Tap("SLGProduceSoldier/ProduceSoldier_Btn");
  m_Player.WaitClosed("SLGProduceSoldier");
  int soldierId = 0;
  EXPECT_EQ(Trained(soldierId), 1);
  EXPECT_EQ(soldierId, kFirstSwordsman + top - 1);
}

TEST_F(TrainingPickersTest, ATypedCountIsKeptWithinWhatOneOrderMayHold) {
  OpenSwordsmen();
  m_Player.Type(kLevel, "1");
  // The form opens on the most that one order may hold.
  const int most = std::stoi(Shown(kCount));
  ASSERT_GT(most, 2);
  const struct {
    std::string Typed;
    int Count;
  } cases[] = {
      {"0", 0},
      {"1", 1},
      {std::to_string(most - 1), most - 1},
      {std::to_string(most), most},
      {std::to_string(most + 1), most},
      {"999999", most},
      {kTooLong, most},
  };
  const DRSoldier& swordsman = Swordsman(1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Typed);
    m_Player.Type(kCount, c.Typed);
    m_Player.ExpectText(kCount, std::to_string(c.Count));
    // The wait before reductions is the count's: each swordsman trains for his row's seconds.
    m_Player.ExpectText("SLGProduceSoldier/OriginalTimeTxt", Clock(swordsman.BirthSpeed * c.Count));
  }

  // An order typed beyond the most sends the most.
  m_Player.Type(kCount, "999999");
  CountSent("NcProduceSoldier");
  m_Player.Tap("SLGProduceSoldier/ProduceSoldier_Btn");
  m_Player.WaitClosed("SLGProduceSoldier");
  EXPECT_EQ(CountSent("NcProduceSoldier"), 1);
  int soldierId = 0;
  EXPECT_EQ(Trained(soldierId), most);
  EXPECT_EQ(soldierId, kFirstSwordsman);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
