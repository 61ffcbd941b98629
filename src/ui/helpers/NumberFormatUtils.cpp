#include "ui/helpers/NumberFormatUtils.h"

#include "base/Numeric.h"

namespace velmora {

std::string NumberFormatUtils::FormatNum(float amount) {
  const double wide = amount;
  if (amount > 9'999'999.0f) return std::to_string(ToLong(wide / 1'000'000)) + "M";
  if (amount > 9'999.0f) return std::to_string(ToLong(wide / 1'000)) + "K";
  return std::to_string(ToLong(wide));
}

std::string NumberFormatUtils::FormatWhole(int64_t amount) {
  if (amount > 9'999'999) return std::to_string(amount / 1'000'000) + "M";
  if (amount > 9'999) return std::to_string(amount / 1'000) + "K";
  return std::to_string(amount);
}

}  // namespace velmora
