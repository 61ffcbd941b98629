#include "ui/helpers/NumberFormatUtils.h"

#include "base/Numeric.h"

namespace velmora {

std::string NumberFormatUtils::FormatNum(float amount) {
  if (amount > 9'999'999.0f) return std::to_string(ToInt(amount / 1'000'000)) + "M";
  if (amount > 9'999.0f) return std::to_string(ToInt(amount / 1'000)) + "K";
  return std::to_string(ToInt(amount));
}

}  // namespace velmora
