#include "base/Format.h"
#include "data/HeroUtil.h"
#include "data/LeagueRights.h"
#include "messages/Battle.h"
#include "models/heroes/HeroData.h"
#include "models/heroes/Staff.h"
#include "models/heroes/UserHeros.h"
#include "models/league/League.h"
#include "models/league/UserLeagueMonsterFight.h"
#include "models/player/UserAttr.h"
#include "panels/params/ReplayParams.h"
#include "panels/support/ScreenFixture.h"
#include "social/challenges/UILeagueMonsterFightFormController.h"
#include "social/challenges/UILeagueMonsterFightResultFormController.h"
#include "social/challenges/UILeagueMonsterUnlockFormController.h"
#include "social/replay/ReplayBattleFormController.h"
#include "ui/UIExtension.h"
#include "ui/ids/economy/Rewards.h"
#include "ui/ids/social/Challenges.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

constexpr int kDearMonster = 2;  // Costs 2000 of the alliance's funds.
constexpr int kUnlockedKinds = 4;

class LeagueMonsterTest : public ScreenFixture {
 protected:
  // What each kind of soldier gets in that fleet.
  int SoldiersEach(int staffIndex) {
    int total = Get<UserAttr>().GetMaxArmySoldierCount();
    for (const int hero : Get<Staff>().GetTeam(staffIndex)->Heroes) {
      const auto data = Get<UserHeros>().GetHeroDataById(hero);
      total += HeroUtil::GetHeroCommmandNum(data->TableId, data->Level);
    }
    return total / kUnlockedKinds;
  }
};

// The heroes of a fleet lead soldiers of their own, so choosing another fleet shares out another number.
TEST_F(LeagueMonsterTest, ChoosingAnotherFleetSharesOutItsOwnSoldiers) {
  Get<Staff>().GetTeam(1)->Heroes.pop_back();
  const int first = SoldiersEach(0);
  const int second = SoldiersEach(1);
  ASSERT_NE(first, second);
  Open(UIFormId::UILeagueMonsterFight, UILeagueMonsterFightFormController::Parameters{1});
  m_Player.ExpectText("UILeagueMonsterFight/ScrollContent/#1", Format("*{0}*", first));
  m_Player.Tap("UILeagueMonsterFight/FleetTab2");
  m_Player.ExpectText("UILeagueMonsterFight/ScrollContent/#4", Format("*{0}*", second));
  CountSent("NcLeagueMonsterFight");
  m_Player.Tap("UILeagueMonsterFight/BtnFight");
  m_Player.WaitOpen("ReplayBattle", 5);
  EXPECT_EQ(CountSent("NcLeagueMonsterFight"), 1);
}

// The price reads as the second condition, the funds in red while short of it; a rank without the right asks nothing,
// nor do funds short of the price; funds just equal to it read green and unlock the monster.
TEST_F(LeagueMonsterTest, TheRankAndTheFundsDecideWhetherToAsk) {
  League& league = Get<League>();
  const int president = league.Authority;
  league.Authority = EnumValue(ELeagueClass::LC_Member);
  league.ChangeLeaguePublicMoney(1999);
  Open(UIFormId::UILeagueMonsterUnlock, UILeagueMonsterUnlockFormController::Parameters{kDearMonster});
  m_Player.ExpectText("UILeagueMonsterUnlock/ConditionCostText", "2.2000");
  m_Player.ExpectTint("UILeagueMonsterUnlock/CurCoinText", "#FF0000");
  CountSent("NcUnlockLeagueMonster");
  m_Player.Tap("UILeagueMonsterUnlock/BtnUnlock");
  m_Player.ExpectText("Toast/Text", "Your rank may not unlock monsters.");
  league.Authority = president;
  m_Player.Advance(4);
  m_Player.Tap("UILeagueMonsterUnlock/BtnUnlock");
  m_Player.ExpectText("Toast/Text", "The alliance has not enough funds.");
  EXPECT_EQ(CountSent("NcUnlockLeagueMonster"), 0);
  league.ChangeLeaguePublicMoney(2000);
  UIExtension::CloseUIForm(UIFormId::UILeagueMonsterUnlock);
  m_Player.WaitClosed("UILeagueMonsterUnlock");
  Open(UIFormId::UILeagueMonsterUnlock, UILeagueMonsterUnlockFormController::Parameters{kDearMonster});
  m_Player.ExpectTint("UILeagueMonsterUnlock/CurCoinText", "#00FF00");
  m_Player.Tap("UILeagueMonsterUnlock/BtnUnlock");
  m_Player.WaitClosed("UILeagueMonsterUnlock");
  EXPECT_EQ(CountSent("NcUnlockLeagueMonster"), 1);
}

// The spoils show once the chest has been tapped and the server has answered, whichever comes first.
// A star for more than none, three and six bosses beaten; a hunt that beat none shows no win at all.
TEST_F(LeagueMonsterTest, TheResultsStarsCountTheBossesBeatenPastEachMark) {
  const struct {
    int Wins;
    bool Won;
    int Stars;
  } cases[] = {{0, false, 0}, {1, true, 1}, {3, true, 1}, {4, true, 2}, {6, true, 2}, {7, true, 3}};
  for (const auto& [wins, won, stars] : cases) {
    SCOPED_TRACE(wins);
    Open(UIFormId::UILeagueMonsterFightResult, UILeagueMonsterFightResultFormController::Parameters{.WinTimes = wins});
    const auto shown = [this](const std::string& key) {
      return m_Player.Find("UILeagueMonsterFightResult/" + key)->ActiveSelf();
    };
    EXPECT_EQ(shown("WinResult"), won);
    for (int star = 1; star <= 3; ++star) EXPECT_EQ(shown(Format("Star_0{0}", star)), star <= stars) << star;
    UIExtension::CloseUIForm(UIFormId::UILeagueMonsterFightResult);
    m_Player.WaitClosed("UILeagueMonsterFightResult");
  }
}

TEST_F(LeagueMonsterTest, TheSpoilsShowOnceAfterBothTheTapAndTheAnswer) {
  const std::vector<LootResult> loot = {{.Id = 4001, .Type = EnumValue(LootGoodsType::Slgprop), .Num = 2}};
  for (const bool tapFirst : {true, false}) {
    SCOPED_TRACE(tapFirst ? "tap first" : "answer first");
    Open(UIFormId::UILeagueMonsterFightResult,
         UILeagueMonsterFightResultFormController::Parameters{.LeagueMonsterId = 1, .WinTimes = 7});
    m_Player.ExpectVisible("UILeagueMonsterFightResult/Star_03");
    if (tapFirst) m_Player.Tap("UILeagueMonsterFightResult/RewardButton");
    m_Player.Advance(1);
    EXPECT_FALSE(IsOpen(UIFormId::RewardShow));
    UserLeagueMonsterFight::EALeagueMonsterFightResult::Fire(1, loot);
    if (!tapFirst) {
      m_Player.Advance(1);
      EXPECT_FALSE(IsOpen(UIFormId::RewardShow));
      m_Player.Tap("UILeagueMonsterFightResult/RewardButton");
    }
    m_Player.WaitOpen("RewardShow", 5);
    EXPECT_FALSE(IsOpen(UIFormId::UILeagueMonsterFightResult));
    UserLeagueMonsterFight::EALeagueMonsterFightResult::Fire(1, loot);
    m_Player.Tap("RewardShow/Ok");
    m_Player.WaitClosed("RewardShow");
    m_Player.Advance(1);
    EXPECT_FALSE(IsOpen(UIFormId::RewardShow));
  }
}

// A series ends at the first boss that holds, so only a lost last battle is no win.
TEST(LeagueMonsterWinsTest, EveryBattleButALostLastOneIsAWin) {
  const auto series = [](int won, bool lastLost) {
    std::vector<Ref<const Msg::PbBattle>> battles;
    for (int i = 0; i < won; ++i)
      battles.push_back(MakeRef<const Msg::PbBattle>(Msg::PbBattle({.Result = Msg::EFightResule::FrIntruderWin})));
    if (lastLost)
      battles.push_back(MakeRef<const Msg::PbBattle>(Msg::PbBattle({.Result = Msg::EFightResule::FrDefenderWin})));
    return battles;
  };
  EXPECT_EQ(ReplayBattleFormController::LeagueMonsterWins({}), 0);
  EXPECT_EQ(ReplayBattleFormController::LeagueMonsterWins(series(0, true)), 0);
  EXPECT_EQ(ReplayBattleFormController::LeagueMonsterWins(series(9, true)), 9);
  EXPECT_EQ(ReplayBattleFormController::LeagueMonsterWins(series(10, false)), 10);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
