#pragma once

#include <string>

#include "messages/Forward.h"

namespace velmora {

class Localization_MoneyType {
 public:
  // Empty for alliance coins and unknown types.
  static std::string ToLocalization(Msg::EMoneyType type);
};

}  // namespace velmora
