#include "base/Format.h"
#include "messages/Battle.h"
#include "models/player/UserInfo.h"
#include "models/world/ReplayBattleParam.h"
#include "panels/support/ScreenFixture.h"

namespace velmora {
namespace {

constexpr int kRounds = 5;
constexpr int kSwordsmen = 101;

// The player's swordsmen against the first monster, whose four groups lose one each round.
class ReplayTest : public ScreenFixture {
 protected:
  ReplayBattleParam Replay() {
    Msg::PbBattle battle({.Defender = Msg::PbArmy({.HeadIconId = 1, .IsMonster = true}),
                          .Intruder = Msg::PbArmy({.OwnerId = Get<UserInfo>().UserId,
                                                   .Soldiers = {Msg::PbSoldier({.TableId = kSwordsmen, .Health = 100})},
                                                   .OwnerName = "Marlow"}),
                          .Result = Msg::EFightResule::FrIntruderWin});
    for (int round = 0; round < kRounds; ++round) {
      Msg::PbRound monster;
      for (int group = 1; group <= 4; ++group)
        monster.Soldiers.push_back(Msg::PbSoldier({.TableId = group, .Health = 1}));
      battle.DefenderRounds.push_back(monster);
      battle.IntruderRounds.push_back(
          Msg::PbRound({.Soldiers = {Msg::PbSoldier({.TableId = kSwordsmen, .Health = 2})}}));
    }
    return {.BattlePb = MakeRef<const Msg::PbBattle>(battle), .MailId = 7, .TotalNum = 100};
  }

  std::string Count(const std::string& side, int group) {
    return TextOf(m_Player.Find(Format("ReplayBattle/{0}Soldier/Group{1}/Count", side, group)));
  }
};

TEST_F(ReplayTest, AQuickFinishInTheMiddleOfARoundTakesItsLossesOnce) {
  Open(UIFormId::ReplayBattle, Replay());
  m_Player.Advance(55);
  m_Player.Tap("ReplayBattle/Result");
  m_Player.Advance(2);
  m_Player.ExpectVisible("ReplayBattle/SettlementBattle/Win");
  EXPECT_EQ(Count("Enemy", 1), "3");
  EXPECT_EQ(Count("Enemy", 4), "3");
  EXPECT_EQ(Count("Player", 1), "90");
}

TEST_F(ReplayTest, AReplayClosedDuringItsSetUpPlaysNoMore) {
  Open(UIFormId::ReplayBattle, Replay());
  m_Player.Tap("ReplayBattle/ReturnBtn");
  m_Player.WaitClosed("ReplayBattle");
  m_Player.Advance(120);
  EXPECT_FALSE(IsOpen(UIFormId::ReplayBattle));
  Open(UIFormId::ReplayBattle, Replay());
  m_Player.Advance(1.5f);
  EXPECT_EQ(Count("Enemy", 1), "8");
  EXPECT_EQ(TextOf(m_Player.Find("ReplayBattle/RoundText")), "Round 0/5");
}

}  // namespace
}  // namespace velmora
