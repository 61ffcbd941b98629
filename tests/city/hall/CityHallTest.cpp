// The city hall's defence and forces: each figure of what the city has, and in red the one of which it has none.
#include <gtest/gtest.h>

#include <limits>
#include <string>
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
constexpr const char* kInk = "#3A2814";
constexpr int kWallMost = 10000;
constexpr int kPlaces = 4;
// The veteran is given each of the 20 heroes that the taverns hire.
constexpr int kVeteranHeroes = 20;

class CityHallTest : public ScreenFixture {
 protected:
  // One kind of soldier in the city and at sea, and none of any other.
  void Soldiers(int atHome, int atSea) {
    auto& kinds = Get<UserSoldier>().SoldierDic;
    kinds.clear();
    kinds[101] = {.Injuer = 0, .Garrison = atHome, .March = atSea};
  }

  void Defenders(int count) {
    std::vector<int> heroes;
    for (const auto& [id, hero] : Get<UserHeros>().HerosDict()) {
      if (std::ssize(heroes) < count) heroes.push_back(id);
    }
    Get<UserDefenseHero>().On(Msg::NsDefenseHerosChanged({.Heroes = heroes, .HeroCapacity = kPlaces}));
  }

  void Wall(int durability) {
    Get<UserDurable>().CurValue = durability;
    Get<UserDurable>().MaxValue = kWallMost;
  }

  void Expect(const std::string& element, const std::string& text, bool red) {
    const std::string path = "CityHall/" + element;
    m_Player.ExpectText(path, text);
    m_Player.ExpectTint(path, red ? kRed : kInk);
  }
};

// Soldiers at sea count as fit but not as at home; a figure of one is no shortage.
TEST_F(CityHallTest, TheGarrisonAndTheArmyAreRedOnlyWhereThereAreNone) {
  struct Case {
    int AtHome, AtSea;
    const char* Army;
    bool ArmyRed;
    const char* Garrison;
    bool GarrisonRed;
  };
  const Case cases[] = {
      {0, 0, "0", true, "0/0", true},
      {1, 0, "1", false, "1/1", false},
      {0, 2, "2", false, "0/2", true},
      {1, 2, "3", false, "1/3", false},
      // More than an int holds, together: the fit still adds up.
      {std::numeric_limits<int>::max(), 1, nullptr, false, "2147483647/2147483648", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Format("{0} at home, {1} at sea", c.AtHome, c.AtSea));
    Soldiers(c.AtHome, c.AtSea);
    Open(UIFormId::CityHall);
    if (c.Army) Expect("TotalArmy_Txt", c.Army, c.ArmyRed);
    Expect("Soldier_Txt", c.Garrison, c.GarrisonRed);
    UIExtension::CloseUIForm(UIFormId::CityHall);
    m_Player.WaitClosed("CityHall");
  }
}

TEST_F(CityHallTest, TheWallAndTheDefendersAreRedOnlyAtNone) {
  struct Case {
    int Value;
    bool Red;
  };
  for (const Case& c : {Case{0, true}, Case{1, false}, Case{3, false}}) {
    SCOPED_TRACE(c.Value);
    Wall(c.Value * 500);
    Defenders(c.Value);
    Open(UIFormId::CityHall);
    Expect("Wall_Txt", Format("{0}/{1}", c.Value * 500, kWallMost), c.Red);
    Expect("Hero_Txt", Format("{0}/{1}", c.Value, kPlaces), c.Red);
    // The captain's heroes, whoever defends.
    Expect("TotalHeroNum_Txt", std::to_string(kVeteranHeroes), false);
    UIExtension::CloseUIForm(UIFormId::CityHall);
    m_Player.WaitClosed("CityHall");
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
