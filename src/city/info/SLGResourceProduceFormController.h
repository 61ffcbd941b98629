#pragma once

#include "city/info/BuildingFormController.h"
#include "views/buildings/SLGResourceProduce.h"

namespace velmora {

// What a resource building yields. Its user data is the EBuildingType; without one it shows the fishing factory.
class SLGResourceProduceFormController : public BuildingFormController {
 public:
  using Parameters = Msg::EBuildingType;
  static Parameters Sample();  // the fishery
  // Without a building it shows the fishery.
  static constexpr bool kOpensEmpty = true;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  using Self = SLGResourceProduceFormController;

  void RefleshUI() override;
  void ShowSurface();
  void ShowOutput();
  // From 1.
  void SelectPosition(int position);
  void OpenDetails(const Ref<Prefab>& rowTemplate);

  int m_CurrentSelectPosIndex = 1;
  SLGResourceProduceView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
