/*
 * Pins the text of elapsed times, the reading of numbers out of a byte buffer, and the clean state
 * of a message fetched from the pool.
 */
#include <gmock/gmock.h>

#include "game/HotfixUtility.h"
#include "game/network/MessagePool.h"
#include "messages/Session.h"

namespace velmora {
inline namespace VELMORA_UNITY_ID {

TEST(HotfixUtility, PassedTimeShowsItsLargestUnitWithTwoDigits) {
  // A negative time shows as zero, and units are cut, not rounded: 86'399 is a second short of a
  // day and still shows 23h.
  const std::pair<int, std::string> cases[] = {
      {-51, "00s"}, {59, "59s"}, {60, "01m"}, {86'399, "23h"}, {86'400, "01d"}};
  for (const auto& [seconds, shown] : cases) EXPECT_EQ(HotfixUtility::Text::FormatPassTime(seconds), shown) << seconds;
}

TEST(HotfixUtility, NumbersReadBackFromTheirBytesAtAnOffset) {
  namespace Converter = HotfixUtility::HoyfixConverter;
  Utility::Bytes bytes = Converter::GetBytes(int16_t{-2});
  const Utility::Bytes number = Converter::GetBytes(uint64_t{1} << 40);
  bytes.insert(bytes.end(), number.begin(), number.end());

  EXPECT_EQ(Converter::GetInt16(bytes), -2);
  EXPECT_EQ(Converter::GetUInt64(bytes, 2), uint64_t{1} << 40);
  // The buffer holds 2 + 8 bytes, so offset 3 leaves seven, one too few for a 64-bit number.
  EXPECT_THROW(Converter::GetInt64(bytes, 3), ClientCoreException);
}

TEST(MessagePool, AMessageFetchedAgainIsEmpty) {
  Ref<Msg::NcLogin> login = Msg::MessagePool::Instance().Fetch<Msg::NcLogin>();
  login->Token = "secret";
  HotfixReferencePool::Release(std::exchange(login, nullptr));
  // The token must be gone whether or not the pool hands out the same object.
  EXPECT_EQ(Msg::MessagePool::Instance().Fetch<Msg::NcLogin>()->Token, "");
  EXPECT_EQ(&Msg::MessagePool::Instance().Fetch(Msg::NcLogin::kClass)->Class(), &Msg::NcLogin::kClass);
}

}  // namespace VELMORA_UNITY_ID
}  // namespace velmora
