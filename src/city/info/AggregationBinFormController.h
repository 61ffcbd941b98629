#pragma once

#include "ui/UIFormController.h"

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
};

}  // namespace velmora
