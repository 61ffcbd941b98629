#pragma once

#include <vector>

#include "core/world/model/UserArmyQueue.h"
#include "core/world/model/World.h"
#include "core/world/model/WorldObserver.h"
#include "ui/UIFormController.h"
#include "ui/UIFormId.h"
#include "world/popup/GridPopupButtons.h"
#include "world/popup/GridPopupParameters.h"

namespace velmora {

struct DRSeaarea;
class WorldSpaceUI;

// Stands over a tapped cell, an NPC city or one of the player's fleets, and offers what can be done there.
// A button that starts its action closes the pop-up; one that refuses shows a toast and leaves it open.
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

  // Actions that no button offers at present.
  void OnClickExplore();
  void OnClickMail(int64_t playerId, const std::string& playerName);
  void OnClickMessage(int64_t playerId, const std::string& playerName);
  void OnDefenceButtonClick();
  void OnClickBuildUpAttack();

 private:
  using Army = UserArmyQueue::Army;
  using ArmyState = UserArmyQueue::ArmyState;

  template <class T>
  const T& Content() const {
    return m_param.m_ContentAreaParam.Get<T>();
  }
  // The fleet that a pop-up of the kind ArmyInfo is about.
  Ptr<Army> ShownFleet() const;
  Ptr<Army> WorkingArmy() const;
  bool IsWorking(ArmyState state) const;
  int ManorLevel() const;

  // Place and texts.
  bool TargetExists() const;
  void SetLookAtCell();
  void FollowFleet();
  // Puts the cell's title in m_OwnerName.
  void ShowHeadInfo();
  std::string HeadTitle() const;
  void ShowDescriptionText();
  void DescribeOccupiedArea();
  // Empty for a pop-up without that line.
  std::string Description() const;

  void OnEvtExploreComplete(const Model::World::EAExploreComplete& event);
  void OnEvtQueueStateChange(const UserArmyQueue::EAQueueStateChange& event);
  void EnterArmyArrived(const UserArmyQueue::EAEnterArmyArrived& event);
  bool IsAboutObject() const;
  void OnEvtRemoveObj(const WorldObserver::EARemoveObj& event);

  // Which buttons there are (GridPopupMenu.cpp).
  void ShowWidgetsButtonGroup();
  void AddWidgetsButton(const char* icon, Action onClick);
  void OnLoadWidgetsButton(GridPopupWidgetsButton& widget);
  void ShowGridPopupLogicButton();
  void RemoveLogicButtons();
  void AddLogicButton(GridPopupLogicButton::Param button);
  void OnLoadLogicButton(GridPopupLogicButton& button);
  // The caption is the city's name itself.
  void AddNpcCityRecommendLogicButton(const char* icon, std::string name, std::string distance, Quaternion arrowRotate,
                                      Action onClick);
  void AddLogicButton(const char* icon, std::string_view captionKey, Action onClick);
  void AddMarchButton(const char* icon, std::string_view captionKey, Msg::EMarchCommand command,
                      bool forceAttack = false, UserData destinationInfo = {});
  void AddFormButton(const char* icon, std::string_view captionKey, UIFormId form, UserData userData = {});
  void AddOwnFleetButtons(const char* icon, ArmyState state);
  void AddUserInfoButton();
  void AddDetailButton(const char* icon);
  void AddSquareButtons();
  void AddTerritoryButtons();
  void AddDefenderButtons();
  void AddMonsterButtons();
  void AddPlayerCityButtons();
  void AddCollecterButtons();
  void AddClaimButtons(const char* icon, ArmyState state, Msg::EMarchCommand command);
  void AddNpcCityButtons();
  void AddFleetButtons();
  void LoadNpcCityRecommendLogicButton();
  void SetButtonStyle();
  // Lays the first `count` buttons on an arc of radius `r` about (ox, oy).
  void SetLogicPoint(int count, double r, double ox, double oy);

  // What they do (GridPopupActions.cpp).
  void LeaveFor(UIFormId form, const UserData& userData = {});
  void OnClickMarch(Msg::EMarchCommand command, bool forceAttack, UserData destinationInfo);
  void OnClickOccupy();
  void OnClickDefend();
  void OnClickGrab();
  void OnClickScout();
  void OnClickCollect();
  void OnKillmonster();
  void OnClickAttackMonster();
  void OnClickScoutPlayer();
  void OnClickAttackPlayer();
  void OnClickBuildUpAttackPlayer();
  void OnTransportButtonClick();
  void OnReinforeButtonClick();
  void OnClickShowArmy(ArmyState state);
  void OnBtnArmyDetailClick();
  void ShowArmy(const Army& army);
  void OnClickBack();
  void OnBtnCallBackClick();
  void OnBtnSpeedUpClick();
  void OnClickMoveCity();
  void OnClickAbandonArea();
  void OnClickArmyExercise();
  void OpenUserInfo();
  void OnShowManorsDetail();
  void OpenMainCityBuff();
  void OpenReinfore();
  void OpenResourceDetailUI();
  void EnterCity();
  void EnterNpcCity(int cityTableId, bool viewOnlyStatus);
  void OnClickItem(int npcCityId);
  void OnClickFavourite();
  void OnClickSharePosition();

  Parameters m_param;
  Handle<WorldSpaceUI> m_WorldSpaceUI;
  std::vector<Ref<GridPopupLogicButton>> m_LogicButtons;
  // Ends when the action buttons are removed.
  Scope m_WhileButtonsShown;
};

}  // namespace velmora
