#pragma once

#include <concepts>
#include <cstdint>
#include <string>

namespace velmora {

class NumberFormatUtils {
 public:
  // At most four digits, cut off and not rounded: 9999, 12K, 9999K, 10M. The thresholds are single-precision
  // comparisons, but the division is not, so that an amount of 64 bits keeps its digits. Past 9999M, which is as wide
  // as the form goes, it is "9999M+". A negative amount is written out whole.
  static std::string FormatNum(float amount);
  static std::string FormatNum2String(float amount) { return FormatNum(amount); }
  // A whole amount is formatted without going through a float at all.
  template <std::integral T>
  static std::string FormatNum(T amount) {
    return FormatWhole(static_cast<int64_t>(amount));
  }
  template <std::integral T>
  static std::string FormatNum2String(T amount) {
    return FormatWhole(static_cast<int64_t>(amount));
  }
  // A count or an amount of money, which cannot be below zero: a negative one shows as 0, and the short form
  // otherwise.
  static std::string FormatCount(int64_t amount);

 private:
  static std::string FormatWhole(int64_t amount);
};

}  // namespace velmora
