#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/world/model/UserArmyQueue.h"
#include "core/world/model/World.h"
#include "core/world/model/WorldObserver.h"
#include "ui/UIFormController.h"
#include "views/world/GridPopup.h"
#include "world/popup/GridPopupActions.h"
#include "world/popup/GridPopupHeader.h"
#include "world/popup/GridPopupMenu.h"
#include "world/popup/GridPopupParameters.h"
#include "world/popup/GridPopupTarget.h"

namespace velmora {

struct DRSeaarea;

// Stands over a tapped cell, an NPC city or one of the player's fleets, and offers what can be done there.
// A button that starts its action closes the pop-up; one that refuses shows a toast and leaves it open. It owns its
// target and three parts, each built from what it may touch: the header (its place and texts), the menu (which
// buttons) and the actions (what they do).
class GridPopupFormController : public UGuiFormController, public IShieldSimpleBlur {
 public:
  using Self = GridPopupFormController;
  using Parameters = GridPopupParameters;
  static Parameters Sample();
  using GridPopupType = velmora::GridPopupType;

  struct CityDistance {
    int id = 0;
    std::string name;
    // In cells, squared.
    float distance = 0;
  };

  GridPopupFormController();
  ~GridPopupFormController() override;

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnClose(const UserData& userData) override;

  // Where areas overlap, the first in the table.
  static Ptr<const DRSeaarea> GetDRSeaarea(Vector2Int pos);
  static bool IsSameLeague(int64_t leagueId);
  static bool TargetInShield(bool inBirthShield, bool inWarShield, int64_t shieldExpirationTime);
  // Of the cities that the player can see, the nearest first.
  static std::vector<CityDistance> GetNearestThreeCity(Vector2Int pos);

 private:
  using ArmyState = GridPopupTarget::ArmyState;

  void OnEvtExploreComplete(const Model::World::EAExploreComplete& event);
  void OnEvtQueueStateChange(const UserArmyQueue::EAQueueStateChange& event);
  void EnterArmyArrived(const UserArmyQueue::EAEnterArmyArrived& event);
  void OnEvtRemoveObj(const WorldObserver::EARemoveObj& event);
  void PassTapBelow();

  GridPopupTarget m_Target;
  std::unique_ptr<GridPopupHeader> m_Header;
  std::unique_ptr<GridPopupActions> m_Actions;
  std::unique_ptr<GridPopupMenu> m_Menu;
  GridPopupView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
