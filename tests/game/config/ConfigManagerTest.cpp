/*
 * Feeds tab-separated text to a ConfigManager and reads the values back by name as several types,
 * with and without a default.
 */
#include <gmock/gmock.h>

#include "game/config/ConfigComponent.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

TEST(ConfigManager, StoresEachValueInFourFormsAndStopsAtABadLine) {
  ConfigManager config;
  // Each kind of line ending counts. "Short" has one tab too few, which ends the parse, so "Late"
  // is not stored.
  EXPECT_FALSE(config.ParseConfig("#note\r\n\tSpeed\t\t2.5\r\tOn\t\ttrue\n\tShort\t1\n\tLate\t\t1"));
  EXPECT_EQ(config.ConfigCount(), 2);
  EXPECT_EQ(config.GetFloat("Speed"), 2.5f);
  EXPECT_EQ(config.GetInt("Speed"), 0);
  EXPECT_TRUE(config.GetBool("On"));

  // A name already stored is refused and keeps its first value.
  EXPECT_FALSE(config.ParseConfig("\tOn\t\tfalse"));
  EXPECT_EQ(config.GetString("On"), "true");
}

TEST(ConfigManager, AMissingNameNeedsADefault) {
  const ConfigManager config;
  EXPECT_EQ(config.GetInt("Speed", 7), 7);
  EXPECT_THROW(config.GetInt("Speed"), ClientCoreException);
  EXPECT_THROW(config.GetInt("", 7), ClientCoreException);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
