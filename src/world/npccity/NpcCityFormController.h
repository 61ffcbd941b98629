#pragma once

#include "core/world/events/NpcCityEvents.h"
#include "core/world/model/UserArmyQueue.h"
#include "models/explore/CityManager.h"
#include "models/explore/CityScreenParams.h"
#include "ui/UIFormController.h"
#include "views/world/NpcCity.h"

namespace velmora {

class Image;
class Text;

// A visit to an NPC city: its name and picture and its four buildings. The city hall and the exchange open their
// forms once the player's research is far enough; the tavern and the ruins are closed. A visit with a fleet inside
// asks whether the player is the first to find the city, and celebrates it if so.
class NpcCityFormController : public UGuiFormController {
 public:
  using Self = NpcCityFormController;
  using Parameters = OpenCityParameters;
  using CityInfoParameters = velmora::CityInfoParameters;
  static Parameters Sample() { return {.CityId = 1, .ViewOnlyStatus = true}; }

  // One building's button.
  struct Building {
    // One of the four buildings of the view, whose patterns have the same keys.
    template <class Place>
    Building(const Place& place, Action onClick);
    void Init(const std::string& icon, const std::string& name) const;

    Handle<SceneObject> Root;
    Handle<Image> Icon;
    Handle<Text> Name;
  };

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;
  // The back key leaves the city, as the way back to sea does.
  void OnEscape() override;

  // False, with a toast, while the player's research is below the group.
  static bool isHallLevelEnough(int needTechGroupId);

 private:
  void EnterCity() const;
  void FirstDiscoveredCity(const FirstDiscoveredCityEvent& event);
  void EnterArmyArrived(const UserArmyQueue::EAEnterArmyArrived& event);
  void ClickCityHallBtn();
  void ClickExchange();
  static void ClickClosedBuilding();

  std::optional<Building> city_hall_;
  std::optional<Building> exchange_;
  std::optional<Building> pub_;
  std::optional<Building> relic_;
  int npc_city_ = 0;
  bool view_only_status_ = false;
  NpcCityView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
