// What a transport may carry before tax, the tax on it and how long it sails.
#include <gmock/gmock.h>

#include "world/support/TransportMarchFormController.h"

namespace velmora {
namespace {

TEST(TransportMarchTest, TheCapBeforeTaxIsTheVolumeOverTheShareThatArrives) {
  EXPECT_EQ(TransportMarchFormController::GrossCap(8500, 150), 10000);
  EXPECT_EQ(TransportMarchFormController::GrossCap(10000, 150), 11764);
  EXPECT_EQ(TransportMarchFormController::GrossCap(80000, 0), 80000);
}

TEST(TransportMarchTest, TaxIsTakenUpOnEachResource) {
  EXPECT_EQ(TransportMarchFormController::TaxOf({1, 1, 1, 1, 1}, 150), 5);
  EXPECT_EQ(TransportMarchFormController::TaxOf({10000, 0, 0, 0, 0}, 150), 1500);
  EXPECT_EQ(TransportMarchFormController::TaxOf({89117, 0, 0, 0, 5000}, 150), 13368 + 750);
  EXPECT_EQ(TransportMarchFormController::TaxOf({500, 500}, 0), 0);
}

TEST(TransportMarchTest, AUnitOfPathTakesAHundredSeconds) {
  EXPECT_EQ(TransportMarchFormController::TravelTime(12.5f), "00:20:50");
  EXPECT_EQ(TransportMarchFormController::TravelTime(900), "1D 01:00:00");
  EXPECT_EQ(TransportMarchFormController::TravelTime(0), "00:00:00");
}

}  // namespace
}  // namespace velmora
