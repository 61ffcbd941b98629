// The defence room's hero entrance: an unmanned wall's picture, a red figure and a red dot while nobody stands on the
// walls, the defenders' picture once one does, and the dot until the walls are full.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Format.h"
#include "city/defense/DefenseRoomFormController.h"
#include "messages/Defense.h"
#include "models/city/DefenseModels.h"
#include "models/heroes/UserHeros.h"
#include "panels/support/ScreenFixture.h"
#include "ui/ids/city/Defense.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

constexpr int kPlaces = 4;

class DefenseRoomTest : public ScreenFixture {
 protected:
  void Defenders(int count) {
    std::vector<int> heroes;
    for (const auto& [id, hero] : Get<UserHeros>().HerosDict()) {
      if (std::ssize(heroes) < count) heroes.push_back(id);
    }
    Get<UserDefenseHero>().On(Msg::NsDefenseHerosChanged({.Heroes = heroes, .HeroCapacity = kPlaces}));
  }

  void ExpectShown(const std::string& element, bool shown) {
    const std::string path = "DefenseRoom/EntranceItem_Hero/" + element;
    shown ? m_Player.ExpectVisible(path) : m_Player.ExpectHidden(path);
  }
};

TEST_F(DefenseRoomTest, TheHeroEntranceAsksForDefendersUntilTheWallsAreFull) {
  struct Case {
    int Defenders;
    bool Unmanned, Manned, Dot;
  };
  const Case cases[] = {
      {0, true, false, true},
      {1, false, true, true},
      {kPlaces - 1, false, true, true},
      {kPlaces, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Format("{0} of {1} places manned", c.Defenders, kPlaces));
    Defenders(c.Defenders);
    Open(UIFormId::DefenseRoom);
    ExpectShown("HeroAddImage", c.Unmanned);
    ExpectShown("HeroIconImg", c.Manned);
    ExpectShown("HeroRedImage", c.Dot);
    m_Player.ExpectText("DefenseRoom/EntranceItem_Hero/Progress_Txt", Format("{0}/{1}", c.Defenders, kPlaces));
    m_Player.ExpectTint("DefenseRoom/EntranceItem_Hero/Progress_Txt", c.Unmanned ? "#B52B2E" : "#3A2814");
    UIExtension::CloseUIForm(UIFormId::DefenseRoom);
    m_Player.WaitClosed("DefenseRoom");
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
