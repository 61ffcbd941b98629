#pragma once

#include <cstdint>

#include "messages/Forward.h"

namespace velmora {

// What a shortfall costs in diamonds. The server prices it the same way, in single precision.
class ConvertDiamondUtil {
 public:
  static int64_t ConvertWith(Msg::EMoneyType type, int64_t amount);
  static int64_t ConvertWithTime(int64_t seconds);
  static int64_t ConvertWithAcPower(int64_t actionPoints);
  static int64_t ConvertWithExp(int64_t experience);
  static int64_t ConverWithTechCenter(int64_t researchItems);
};

}  // namespace velmora
