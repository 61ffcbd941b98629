#pragma once

#include "city/info/BuildingFormController.h"
#include "panels/params/SimpleBuildingParam.h"
#include "views/buildings/CitySimpleBuilding.h"

namespace velmora {

// A building's name, level and upgrade button, with details that the opener supplies.
class CitySimpleBuildingFormController : public BuildingFormController {
 public:
  using Param = SimpleBuildingParam;
  using Parameters = Param;
  static Parameters Sample();  // the shipyard, as the fleets' tab opens it
  // Without the opener's details it still shows the upgrade.
  static constexpr bool kOpensEmpty = true;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  void RefleshUI() override;

  Param m_Param;
  CitySimpleBuildingView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
