// Degrees typed into the sea's position search, at the chart's edges and beyond them: a position on the chart takes
// the camera to its cell, one beyond it or no number at all is refused with a word, and nothing throws. The chart's
// cells are 0.2° apart from 100°W and from 70°S, a thousand of them east and seven hundred north.
#include <gtest/gtest.h>

#include <string>

#include "core/world/scene/SceneManager.h"
#include "panels/support/ScreenFixture.h"
#include "ui/ids/world/Search.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

class PositionSearchTest : public ScreenFixture {
 protected:
  void SetUp() override {
    ScreenFixture::SetUp();
    SceneManager::LeaveCity();
    m_Player.Advance(4);
  }

  // The degrees typed on one axis and the hemisphere chosen for them.
  void Enter(const std::string& axis, const std::string& degrees, const std::string& hemisphere) {
    if (TextOf(m_Player.Find("MapPosSearch/Cur" + axis + "Text")) != hemisphere) {
      m_Player.Tap("MapPosSearch/BtnSelect" + axis);
      m_Player.Tap("MapPosSearch/Alter" + axis);
    }
    m_Player.ExpectText("MapPosSearch/Cur" + axis + "Text", hemisphere);
    m_Player.Type("MapPosSearch/Input" + axis, degrees);
  }
};

TEST_F(PositionSearchTest, APositionOnTheChartIsVisitedAndOneBeyondItIsRefused) {
  const struct {
    std::string Longitude, East, Latitude, North;
    // Where the camera then stands, or empty for a position refused.
    std::string Reached;
  } cases[] = {
      {"100", "W", "70", "S", "100.0°W 70.0°S"},    // cell (0, 0)
      {"99.8", "E", "69.8", "N", "99.8°E 69.8°N"},  // cell (999, 699)
      {"0", "E", "0", "N", "0.0°E 0.0°N"},          // cell (500, 350)
      {"100.2", "W", "0", "N", ""},                 // cell (-1, 350)
      {"100", "E", "0", "N", ""},                   // cell (1000, 350)
      {"0", "E", "70.2", "S", ""},                  // cell (500, -1)
      {"0", "E", "70", "N", ""},                    // cell (500, 700)
      {"9999.9", "E", "9999.9", "N", ""},
      {"-", "E", "0", "N", ""},
      {".", "E", "0", "N", ""},
      {"", "E", "0", "N", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Longitude + c.East + " " + c.Latitude + c.North);
    Open(UIFormId::MapPosSearch);
    Enter("Longitude", c.Longitude, c.East);
    Enter("Latitude", c.Latitude, c.North);
    m_Player.Tap("MapPosSearch/BtnGoto");
    if (c.Reached.empty()) {
      m_Player.ExpectText("Toast/Text", "No chart shows that position.");
      EXPECT_TRUE(IsOpen(UIFormId::MapPosSearch));
      UIExtension::CloseUIForm(UIFormId::MapPosSearch);
    } else {
      m_Player.Advance(2);
      m_Player.ExpectText("SLGMain/MapPosition", c.Reached);
    }
    m_Player.WaitClosed("MapPosSearch");
    m_Player.Advance(3);
  }
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
