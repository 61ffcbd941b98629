/*
 * Shortens amounts by testing the widest unit first and cutting off the remainder. Negative
 * amounts pass every threshold and reach the last line whole.
 */
#include "ui/helpers/NumberFormatUtils.h"

#include <algorithm>

#include "base/Numeric.h"

namespace velmora {
namespace {

// The widest that the short form writes; anything more is this, marked as more.
constexpr int64_t kMostMillions = 9'999;
const std::string kMore = "9999M+";

}  // namespace

std::string NumberFormatUtils::FormatNum(float amount) {
  const double wide = amount;
  if (ToLong(wide / 1'000'000) > kMostMillions) return kMore;
  if (amount > 9'999'999.0f) return std::to_string(ToLong(wide / 1'000'000)) + "M";
  if (amount > 9'999.0f) return std::to_string(ToLong(wide / 1'000)) + "K";
  return std::to_string(ToLong(wide));
}

std::string NumberFormatUtils::FormatWhole(int64_t amount) {
  // The test is on whole millions: 9,999,999,999 still divides to 9999 and shows as 9999M, while
  // 10,000,000,000 is the first to get the marked form.
  if (amount / 1'000'000 > kMostMillions) return kMore;
  if (amount > 9'999'999) return std::to_string(amount / 1'000'000) + "M";
  if (amount > 9'999) return std::to_string(amount / 1'000) + "K";
  return std::to_string(amount);
}

std::string NumberFormatUtils::FormatCount(int64_t amount) { return FormatWhole(std::max<int64_t>(amount, 0)); }

}  // namespace velmora
