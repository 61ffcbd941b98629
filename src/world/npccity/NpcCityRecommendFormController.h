#pragma once

#include <array>
#include <vector>

#include "panels/cells/ItemDisplay.h"
#include "ui/UIFormController.h"
#include "views/world/NpcCityRecommend.h"

namespace velmora {

// The three nearest ports that the player can see from a cell, each with its distance and an arrow towards it. A tap
// moves the chart to the port.
class NpcCityRecommendFormController : public UGuiFormController {
 public:
  using Self = NpcCityRecommendFormController;
  // The cell, as x and y.
  using Parameters = std::array<int, 2>;
  static Parameters Sample() { return {478, 327}; }

  // One port of the list.
  class NpcCityDisplay : public ItemDisplay {
   public:
    NpcCityDisplay() : ItemDisplay(std::string("NpcCityItem")) {}
    void SetIconRotation(const Quaternion& rotation);

   protected:
    void CollectUI() override;
  };

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  void SetData(int x, int y);
  void OnCreateItem(NpcCityDisplay& item);
  void OnClickItem(ItemDisplay& item);

  Vector3 m_Position;

  NpcCityRecommendView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
