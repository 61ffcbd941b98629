#pragma once

#include <string>
#include <string_view>

#include "ui/UIFormController.h"

namespace velmora {

class CommonTimer;

// The city at a glance: its defence, its forces, its stores and its holdings.
class CityHallFormController : public UGuiFormController, public IShieldSimpleBlur {
 public:
  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;

 private:
  using Self = CityHallFormController;

  void FillPanel();
  void RefreshForces();
  void RefreshResources();
  void RefreshShield();
  void RefreshRoute();
  void RefreshTerritorial();
  void RefreshDurable();
  void RefreshDefenseHero();
  void RefreshDefenseSoldier();

  void OnBuildingInQueue();
  void ShieldTimeFinish();
  void ScrollRectChange(Vector2 position);
  void Show(std::string_view element, const std::string& text);

  Handle<CommonTimer> m_ShieldTimer;
};

}  // namespace velmora
