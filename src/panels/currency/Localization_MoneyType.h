#pragma once

#include <string>

#include "engine/text/Markup.h"
#include "messages/Forward.h"

namespace velmora {

class Localization_MoneyType {
 public:
  // Empty for alliance coins and unknown types.
  static Markup ToLocalization(Msg::EMoneyType type);
};

}  // namespace velmora
