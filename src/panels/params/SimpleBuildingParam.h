#pragma once

#include <string>

#include "base/Delegate.h"
#include "messages/Building.h"

namespace velmora {

class Prefab;
class Text;

// The user data of the form CitySimpleBuilding.
struct SimpleBuildingParam {
  Msg::EBuildingType m_eBuildingType = Msg::EBuildingType::BtShipBuilding;
  // The template that the information button loads and hands to OpenMoreInfo.
  std::string m_RowPerfab = {};
  Delegate<void(Text&)> SetDetailText = {};
  Delegate<void(const Ref<Prefab>&)> OpenMoreInfo = {};
};

}  // namespace velmora
