#pragma once

#include <string>

namespace velmora {

class NumberFormatUtils {
 public:
  // At most four digits, cut off and not rounded: 9999, 12K, 9999K, 10M.
  static std::string FormatNum(float amount);
  static std::string FormatNum2String(float amount) { return FormatNum(amount); }
};

}  // namespace velmora
