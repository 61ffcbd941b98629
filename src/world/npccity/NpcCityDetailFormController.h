#pragma once

#include "core/world/model/UserArmyQueue.h"
#include "engine/scene/Math.h"
#include "ui/UIFormController.h"
#include "views/world/NpcCityDetail.h"

namespace velmora {

// The card of a port on the chart: its picture, name, description and place, and what the player's fleet can do
// there: sail in, be called back from inside, look around the port, or only look at it from afar.
class NpcCityDetailFormController : public UGuiFormController {
 public:
  using Self = NpcCityDetailFormController;
  struct Parameters {
    int m_TableId = 0;
    Vector2Int m_Pos;
  };
  // Port Merrow, at its landing place, as the chart names a port's cell.
  static Parameters Sample() { return {.m_TableId = 1, .m_Pos = {446, 293}}; }

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  void ShowButtons(bool large, bool medium, bool view);
  void OnClickEnter();
  void OnClickBack();
  void Explore(bool viewOnly);
  void OnClickFavourite();
  void OnClickSharePosition();
  void EnterArmyArrived(const UserArmyQueue::EAEnterArmyArrived& event);
  void ShowArmy();
  Ptr<UserArmyQueue::Army> FleetInside() const;

  Parameters m_param;
  NpcCityDetailView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
