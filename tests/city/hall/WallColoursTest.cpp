// A wall with no durability left reads red on City Hall and in the defence room; one point keeps the labels' own
// colour.
#include <gtest/gtest.h>

#include "base/Format.h"
#include "panels/support/ScreenFixture.h"
#include "ui/ids/city/Defense.h"
#include "ui/ids/city/Hall.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class WallColoursTest : public ScreenFixture {
 protected:
  void Durability(int value) {
    Server(Format("push Msg.NsDurableChanged durable {{ durableValue: {0} durableMax: 1000 }}", value));
  }
};

TEST_F(WallColoursTest, AnEmptyWallIsRedAndOnePointIsNot) {
  for (const auto& [value, colour] : {std::pair{0, "#B52B2E"}, {1, "#3A2814"}}) {
    SCOPED_TRACE(value);
    Durability(value);
    Open(UIFormId::CityHall);
    m_Player.ExpectText("CityHall/Wall_Txt", Format("{0}/1000", value));
    m_Player.ExpectTint("CityHall/Wall_Txt", colour);
    UIExtension::CloseUIForm(UIFormId::CityHall);
    m_Player.WaitClosed("CityHall");
    Open(UIFormId::DefenseRoom);
    m_Player.ExpectText("DefenseRoom/EntranceItem_Durable/Progress_Txt", Format("{0}/1000", value));
    m_Player.ExpectTint("DefenseRoom/EntranceItem_Durable/Progress_Txt", colour);
    UIExtension::CloseUIForm(UIFormId::DefenseRoom);
    m_Player.WaitClosed("DefenseRoom");
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
