#pragma once

#include <utility>
#include <vector>

#include "core/world/events/NpcCityEvents.h"
#include "core/world/model/UserArmyQueue.h"
#include "panels/params/CityInfoParameters.h"
#include "ui/UIFormController.h"

namespace velmora {

// The city hall of an NPC city: who holds how much of the city, largest share first, and its capital, with the way to
// invest in it.
class NpcCityHallFormController : public UGuiFormController {
 public:
  using Self = NpcCityHallFormController;
  using Parameters = CityInfoParameters;
  static Parameters Sample() { return {.CityId = 1, .ViewOnlyStatus = false}; }

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  // A share as the rows print it: to two decimals of a percent, rounded to nearest.
  static float SharePercent(double share);

 private:
  void ShowHall();
  void RefreshForces();
  void DestroyForceRows();
  void OpenInvest();
  void EnterArmyArrived(const UserArmyQueue::EAEnterArmyArrived& event);

  std::vector<Handle<SceneObject>> force_objects_;
  std::vector<std::pair<int, double>> sorted_forces;
  int city_id_ = 0;
  bool view_only_status_ = false;
  Handle<SceneObject> city_instance_;
};

}  // namespace velmora
