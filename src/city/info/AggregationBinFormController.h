#pragma once

#include "ui/UIFormController.h"
#include "views/buildings/AggregationBin.h"

namespace velmora {

class BuildingLevelUpButton;

// The war hall: how many may join a rally and how many more soldiers the player brings, with the ways to the
// alliance's war or, without an alliance, to one to join.
class AggregationBinFormController : public UGuiFormController {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  using Self = AggregationBinFormController;

  void ToWar();
  void ToUnion();
  void Reflesh();

  Ref<BuildingLevelUpButton> m_LevelUp;
  AggregationBinView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
