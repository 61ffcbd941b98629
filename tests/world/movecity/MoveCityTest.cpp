// Moving the city: the edges of the screen that slide the map, and paying for the move; the dates of territories.
#include <gmock/gmock.h>

#include "base/DateTime.h"
#include "base/Strings.h"
#include "drive/ErrorWatch.h"
#include "drive/GameClient.h"
#include "drive/Player.h"
#include "messages/Common.h"
#include "models/ModelManager.h"
#include "models/city/UserCity.h"
#include "models/player/UserBagModel.h"
#include "models/player/UserCurrency.h"
#include "ui/UIExtension.h"
#include "ui/ids/world/Movecity.h"
#include "world/movecity/ManorsDetailFormController.h"
#include "world/movecity/MoveCityFormController.h"

namespace velmora {
// Checks the city move from two sides: pure functions called directly with numbers, and a running
// client driven through the confirm form. The client tests share a fixture that waits for the
// world screen before each test and checks the watched errors after it. They judge a move by the
// models' position, chart count and diamonds, not by what the form shows.
inline namespace VELMORA_UNITY_ID {

TEST(MoveCitySlideTest, EachBandOfTheScreenSlidesItsOwnWay) {
  struct Case {
    Vector2 viewport;
    Vector3 direction;
  };
  // The inner edges count as the middle: x = 0.15 and y = 0.1 together slide nothing, while x =
  // 0.1 already slides left. Screen y turns into world z, and a corner slides both ways at once.
  const Case cases[] = {
      {{0.5f, 0.5f}, {0, 0, 0}},  {{0.15f, 0.1f}, {0, 0, 0}},   {{0.85f, 0.9f}, {0, 0, 0}},
      {{0.1f, 0.5f}, {-1, 0, 0}}, {{0.9f, 0.5f}, {1, 0, 0}},    {{0.5f, 0.05f}, {0, 0, -1}},
      {{0.5f, 0.95f}, {0, 0, 1}}, {{0.1f, 0.05f}, {-1, 0, -1}}, {{0.95f, 0.95f}, {1, 0, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MoveCityFormController::SlideDirection(c.viewport), c.direction) << c.viewport.x << ", " << c.viewport.y;
  }
}

TEST(ManorsDetailTest, ADateIsTheCalendarDayOfItsTicksWithoutLeadingZeros) {
  EXPECT_EQ(ManorsDetailFormController::TransNodeDateTime(DateTime(2026, 3, 7, 23, 59).Ticks()), "2026.3.7");
  EXPECT_EQ(ManorsDetailFormController::TransNodeDateTime(DateTime(1999, 12, 31).Ticks()), "1999.12.31");
  // Zero ticks is the first day of year 1, so an unset date still prints.
  EXPECT_EQ(ManorsDetailFormController::TransNodeDateTime(0), "1.1.1");
}

class MoveCityTest : public testing::Test {
 protected:
  void SetUp() override {
    m_Player.WaitOpen("SLGMain", 30);
    m_Player.WaitClosed("Loading", 30);
    m_Player.Advance(2);
  }
  void TearDown() override { m_Errors.Check(); }

  void MoveTo(Vector2Int cell) {
    UIExtension::OpenUIForm(UIFormId::MoveCityConfirm, cell);
    m_Player.WaitOpen("MoveCityConfirm");
    m_Player.Tap("MoveCityConfirm/Confirm");
    m_Player.WaitClosed("MoveCityConfirm");
    m_Player.Advance(1);
  }
  static int64_t Diamonds() { return ModelManager::Get<UserCurrency>().GetCurrenciesValue(Msg::EMoneyType::MtDiamond); }
  static int64_t Charts() { return ModelManager::Get<UserBagModel>().GetItemNumById(100026); }

  // The player is built from the client, so the client must be declared first.
  drive::GameClient m_Client;
  drive::ErrorWatch m_Errors;
  drive::Player m_Player{m_Client};
};

TEST_F(MoveCityTest, AChartPaysWhileThereIsOneAndDiamondsAfter) {
  // One chart is given, so the count of 0 after the first move holds only if the bag had none
  // before.
  m_Client.ServerCommand("item 100026 1");
  m_Player.Advance(1);
  const int64_t diamonds = Diamonds();

  MoveTo({466, 323});
  EXPECT_EQ(ModelManager::Get<UserCity>().Pos, (Vector2Int{466, 323}));
  EXPECT_EQ(Charts(), 0);
  EXPECT_EQ(Diamonds(), diamonds);

  MoveTo({469, 318});
  EXPECT_EQ(ModelManager::Get<UserCity>().Pos, (Vector2Int{469, 318}));
  // With no chart left the second move costs 500 diamonds, measured from the same reading as the
  // first.
  EXPECT_EQ(Diamonds(), diamonds - 500);
}

TEST_F(MoveCityTest, LandIsRefusedAndTheCityStays) {
  // Allowed before the tap, because TearDown checks the errors.
  m_Errors.Allow("The city cannot stand on land");
  const Vector2Int home = ModelManager::Get<UserCity>().Pos;
  m_Client.ServerCommand("requests");
  UIExtension::OpenUIForm(UIFormId::MoveCityConfirm, Vector2Int{465, 325});
  m_Player.WaitOpen("MoveCityConfirm");
  m_Player.Tap("MoveCityConfirm/Confirm");
  // The move is asked for, and refused.
  m_Player.ExpectText("Toast/Text", "You can't do that.");
  EXPECT_THAT(Split(m_Client.ServerCommand("requests"), ' '), testing::Contains("Msg.NcMoveCity"));
  // The extra second gives a late change of position time to show.
  m_Player.Advance(1);
  EXPECT_EQ(ModelManager::Get<UserCity>().Pos, home);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
