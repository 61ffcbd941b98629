#include <string>

#include "base/Strings.h"
#include "engine/ui/Text.h"
#include "messages/Battle.h"
#include "models/player/UserInfo.h"
#include "models/world/ReplayBattleParam.h"
#include "panels/support/ScreenFixture.h"
#include "ui/ids/social/Replay.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

// A replay names the captains of both sides over their bars; another captain chose his own name and his alliance's,
// and they stand on one row of the panel like every name he wrote: no line feed, no DEL, no tower of marks, no name
// of thousands of units, and a name that draws nothing is the admiral's title.
class ReplayNamesTest : public ScreenFixture {
 protected:
  void OpenAgainst(const std::string& name, const std::string& league) {
    Msg::PbBattle battle({.Defender = Msg::PbArmy({.OwnerId = 980000,
                                                   .Soldiers = {Msg::PbSoldier({.TableId = 201, .Health = 100})},
                                                   .OwnerName = name,
                                                   .LeagueName = league}),
                          .Intruder = Msg::PbArmy({.OwnerId = Get<UserInfo>().UserId,
                                                   .Soldiers = {Msg::PbSoldier({.TableId = 101, .Health = 100})},
                                                   .OwnerName = "Marlow"}),
                          .Result = Msg::EFightResule::FrIntruderWin});
    battle.DefenderRounds.push_back(Msg::PbRound({.Soldiers = {Msg::PbSoldier({.TableId = 201, .Health = 0})}}));
    battle.IntruderRounds.push_back(Msg::PbRound({.Soldiers = {Msg::PbSoldier({.TableId = 101, .Health = 100})}}));
    Open(UIFormId::ReplayBattle,
         ReplayBattleParam{.BattlePb = MakeRef<const Msg::PbBattle>(battle), .MailId = 7, .TotalNum = 100});
  }

  void ExpectOneRow(const std::string& path, const std::string& shown) {
    m_Player.ExpectText(path, shown);
    Text& text = *m_Player.Find(path)->GetComponent<Text>();
    EXPECT_EQ(text.Layout().Lines().size(), 1u) << path;
    EXPECT_FALSE(text.Layout().Overflows()) << path;
  }
};

TEST_F(ReplayNamesTest, AnotherCaptainsNamesStandOnOneRowOfTheirPanel) {
  std::string tower = "Z";
  for (int i = 0; i < 300; ++i) tower += "\u0336";
  const struct {
    std::string Name, League, ShownName, ShownLeague;
  } cases[] = {
      {"Storm\nwick\x7F", "Brine\nCovenant", "Storm wick ", "Brine Covenant"},
      {tower + "orro", "R\u200BEF", "Z\u0336\u0336\u0336", "REF"},
      {std::string(3324, 'W'), std::string(3324, 'B'), std::string(kMaxForeignName, 'W'),
       std::string(kMaxForeignName, 'B')},
      {"\U000E0100\u0301\u0301", "", "Admiral", ""},
  };
  for (const auto& c : cases) {
    OpenAgainst(c.Name, c.League);
    ExpectOneRow("ReplayBattle/EnemyHero/UserName", c.ShownName);
    if (!c.ShownLeague.empty()) ExpectOneRow("ReplayBattle/EnemyHero/LeagueName", c.ShownLeague);
    UIExtension::CloseUIForm(UIFormId::ReplayBattle);
    m_Player.WaitClosed("ReplayBattle");
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
