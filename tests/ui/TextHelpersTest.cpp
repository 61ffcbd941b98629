/*
 * Pins the exact strings that the number and text helpers produce, mostly at the edges where the
 * form changes. The amount, position and colour checks call static helpers directly, while the
 * attribute check first sets up a table for the helper to read.
 */
#include <gtest/gtest.h>

#include "data/rows/DRPartsattributelibrary.h"
#include "data/support/TestTables.h"
#include "ui/UIExtension.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/helpers/StringHelper.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

TEST(TextHelpers, AmountsAreCutOffAndNotRounded) {
  // The short form starts at five digits: 9999 stays whole and 10000 becomes 10K. Thousands run up
  // to 9999K, and 10000000 turns to 10M. Cutting gives 12K for 12999, where rounding would give
  // 13K. NaN shows as 0.
  const std::pair<float, const char*> cases[] = {{0, "0"},           {0.5f, "0"},       {-1500, "-1500"},
                                                 {9999, "9999"},     {10000, "10K"},    {12999, "12K"},
                                                 {9999999, "9999K"}, {10000000, "10M"}, {NAN, "0"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(NumberFormatUtils::FormatNum(amount), text);
}

// Amounts of 64 bits keep their digits, whether they come whole or as a float, up to the widest that the short form
// writes; past it they show that, marked as more. A count below zero shows as none.
TEST(TextHelpers, AmountsBeyondThirtyTwoBitsKeepTheirDigitsUpToTheWidest) {
  EXPECT_EQ(NumberFormatUtils::FormatNum(int64_t{5'000'000'000}), "5000M");
  EXPECT_EQ(NumberFormatUtils::FormatNum(int64_t{9'999'999'999}), "9999M");
  EXPECT_EQ(NumberFormatUtils::FormatNum(int64_t{10'000'000'000}), "9999M+");
  EXPECT_EQ(NumberFormatUtils::FormatNum(INT64_MAX), "9999M+");
  // As a float, INT64_MAX rounds up to 2^63, one more than int64_t can hold, so the limit has to
  // be applied before any conversion to a 64-bit integer.
  EXPECT_EQ(NumberFormatUtils::FormatNum2String(static_cast<float>(INT64_MAX)), "9999M+");
  EXPECT_EQ(NumberFormatUtils::FormatNum(5e9f), "5000M");
  // Floats of this size are 1024 apart, so the argument is really 9999500288, which is still cut
  // to 9999M.
  EXPECT_EQ(NumberFormatUtils::FormatNum(9'999'500'000.0f), "9999M");
  EXPECT_EQ(NumberFormatUtils::FormatNum(12'999), "12K");
  EXPECT_EQ(NumberFormatUtils::FormatNum(-3), "-3");
  // Unlike FormatNum, which keeps -3 as it is, FormatCount turns negatives into 0, down to
  // INT64_MIN.
  const std::pair<int64_t, const char*> counts[] = {{INT64_MIN, "0"},
                                                    {-1, "0"},
                                                    {0, "0"},
                                                    {9'999, "9999"},
                                                    {10'000, "10K"},
                                                    {12'999, "12K"},
                                                    {9'999'999, "9999K"},
                                                    {10'000'000, "10M"},
                                                    {INT32_MAX, "2147M"},
                                                    {9'999'999'999, "9999M"},
                                                    {10'000'000'000, "9999M+"},
                                                    {INT64_MAX, "9999M+"}};
  for (const auto& [count, text] : counts) EXPECT_EQ(NumberFormatUtils::FormatCount(count), text) << count;
}

TEST(TextHelpers, PositionsZerosAndColours) {
  // 33.25 is exact as a float, so 33.2 shows that a half in the last place does not go up to 33.3.
  EXPECT_EQ(StringHelper::FormatLongitudeLatitude(-12.3f, 33.25f, "{0}{1} {2}{3}"), "W12.3 N33.2");
  // Parts after the second are ignored, while a text with a single number gives no vector.
  EXPECT_EQ(StringHelper::ToVector2Int("3,4,5"), Vector2Int(3, 4));
  EXPECT_EQ(StringHelper::ToVector2Int("-3,4"), Vector2Int(-3, 4));
  EXPECT_FALSE(StringHelper::ToVector2Int("12"));
  for (const char* zero : {"", "0.0", "0%"}) EXPECT_TRUE(StringHelper::GetItIsZero(zero));
  for (const char* other : {"5%", "abc"}) EXPECT_FALSE(StringHelper::GetItIsZero(other));
  // Half intensity is 127.5 of 255 and comes out as 80 in hex, which is 128.
  EXPECT_EQ(UIExtension::WithColor("ahoy", {1, 0.5f, 0, 1}), "<color=#FF8000FF>ahoy</color>");
  EXPECT_EQ(UIExtension::ReverseWithColor("<color=#FF8000FF>ahoy</color>"_markup), "ahoy");
}

// An attribute's value reads in thousandths or as an amount, as its row says, and as nothing without a row.
TEST(TextHelpers, AnAttributeShowsItsValueAsItsRowSays) {
  TestTables tables;
  // The data type column decides the form: with 2, 125 thousandths read as 12.50%, and with 1,
  // 1234 stays a plain amount.
  tables.Set<DRPartsattributelibrary>(
      "#Id\tAttributesDis\tAttributesTeamId\tAttributesDataType\tBattlepower\n0\tRate\t3\t2\t0\n1\tCount\t3\t1\t0");
  EXPECT_EQ(StringHelper::GetFormatAttr(EPlayerAttr::PA_MaxArmySoldierRate, 125), "12.50%");
  EXPECT_EQ(StringHelper::GetFormatAttr(EPlayerAttr::PA_MaxArmySoldierCount, 1234), "1234");
  EXPECT_EQ(StringHelper::GetFormatAttr(EPlayerAttr::PA_HeroAttack, 1234), "");
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
