#pragma once

#include <string>
#include <string_view>

#include "engine/text/Markup.h"
#include "messages/Forward.h"
#include "ui/UIFormController.h"
#include "views/buildings/CityHall.h"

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
  // What the warehouse keeps safe of the resource that the building makes.
  static int GetResourceProtectionCapcity(Msg::EBuildingType buildingType);
  void RefreshRoute();
  void RefreshTerritorial();
  void RefreshDurable();
  void RefreshDefenseHero();
  void RefreshDefenseSoldier();

  void RefreshManor();
  void OnTechUpgrade();
  void OnBuildingInQueue();
  void ShieldTimeFinish();
  void ScrollRectChange(Vector2 position);
  void Show(const Handle<Text>& element, const ShownText& text);
  void Show(std::string_view key, const ShownText& text);

  Handle<CommonTimer> m_ShieldTimer;
  CityHallView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
