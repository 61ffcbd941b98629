#pragma once

#include "base/Ref.h"
#include "engine/scene/Math.h"
#include "ui/UIFormController.h"
#include "views/world/MoveCityConfirm.h"

namespace velmora {

class SlgBagPropNew;

// Asks before the city moves to the cell chosen on the map. It pays with a relocation item while there is one, and
// with diamonds when there is none; whether there are diamonds enough is for the server to say.
class MoveCityConfirmFormController : public UGuiFormController {
 public:
  using Self = MoveCityConfirmFormController;
  // The destination.
  using Parameters = Vector2Int;
  static Parameters Sample() { return {470, 318}; }

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnRelease() override;

 private:
  void Confirm();
  void OnAddItem(SlgBagPropNew& item);

  Vector2Int destination_;
  bool use_money_ = false;
  // Its picture and its price are shown; the constant's item is counted.
  int moveCityItemID = 100026;
  Ref<SlgBagPropNew> moveCityItem;
  // The item cell lives as long as the instance.
  Scope m_WhileInstance;
  MoveCityConfirmView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
