// City Hall's forces read red when the city has none: no soldiers at all, none fit to defend it, or no hero on its
// walls; a single one keeps the label's own colour.
#include <gtest/gtest.h>

#include <vector>

#include "base/Format.h"
#include "messages/Defense.h"
#include "models/city/DefenseModels.h"
#include "models/city/UserSoldier.h"
#include "models/heroes/UserHeros.h"
#include "panels/support/ScreenFixture.h"
#include "ui/ids/city/Hall.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

constexpr const char* kRed = "#B52B2E";
constexpr const char* kOwn = "#3A2814";
constexpr int kSwordsman = 101;

class ForcesColoursTest : public ScreenFixture {
 protected:
  // Every kind of soldier the city holds is dismissed, then the swordsmen are set to these.
  void Soldiers(int fit, int wounded) {
    std::vector<int> kinds;
    for (const auto& [id, kind] : Get<UserSoldier>().SoldierDic) kinds.push_back(id);
    for (const int id : kinds) Server(Format("soldiers {0} 0 0", id));
    Server(Format("soldiers {0} {1} {2}", kSwordsman, fit, wounded));
  }

  void Defenders(int count) {
    std::vector<int> heroes;
    for (const auto& [id, hero] : Get<UserHeros>().HerosDict()) {
      if (std::ssize(heroes) < count) heroes.push_back(id);
    }
    Get<UserDefenseHero>().On(Msg::NsDefenseHerosChanged({.Heroes = heroes, .HeroCapacity = 4}));
  }

  void Reopen() {
    if (IsOpen(UIFormId::CityHall)) {
      UIExtension::CloseUIForm(UIFormId::CityHall);
      m_Player.WaitClosed("CityHall");
    }
    Open(UIFormId::CityHall);
  }
};

TEST_F(ForcesColoursTest, TheSoldiersAreRedOnlyWhenThereAreNone) {
  struct Case {
    int Fit, Wounded;
    const char *Total, *TotalColour, *Defending, *DefendingColour;
  };
  const Case cases[] = {
      {0, 0, "0", kRed, "0/0", kRed},  // no soldiers at all
      {0, 1, "1", kOwn, "0/0", kRed},  // a wounded one, who cannot defend the city
      {1, 0, "1", kOwn, "1/1", kOwn},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Format("{0} fit, {1} wounded", c.Fit, c.Wounded));
    Soldiers(c.Fit, c.Wounded);
    Reopen();
    m_Player.ExpectText("CityHall/TotalArmy_Txt", c.Total);
    m_Player.ExpectTint("CityHall/TotalArmy_Txt", c.TotalColour);
    m_Player.ExpectText("CityHall/Soldier_Txt", c.Defending);
    m_Player.ExpectTint("CityHall/Soldier_Txt", c.DefendingColour);
  }
}

TEST_F(ForcesColoursTest, TheWallsHeroesAreRedOnlyWhenThereIsNone) {
  for (const auto& [count, colour] : {std::pair{0, kRed}, {1, kOwn}}) {
    SCOPED_TRACE(count);
    Defenders(count);
    Reopen();
    m_Player.ExpectText("CityHall/Hero_Txt", Format("{0}/4", count));
    m_Player.ExpectTint("CityHall/Hero_Txt", colour);
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
