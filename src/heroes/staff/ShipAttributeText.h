#pragma once

#include <string>
#include <string_view>

namespace velmora {

// One upgrade of a ship or its parts as a line: `pattern` takes the attribute's name and its value, a share
// in thousandths shown as a percentage. Empty for no upgrade or an attribute that the tables lack.
std::string ShipAttributeText(int effectType, int upgradeValue, std::string_view pattern);

}  // namespace velmora
