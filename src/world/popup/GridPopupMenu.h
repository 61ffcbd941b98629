#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Delegate.h"
#include "base/Scope.h"
#include "messages/Common.h"
#include "ui/FormId.h"
#include "world/popup/GridPopupButtons.h"
#include "world/popup/GridPopupTarget.h"

namespace velmora {

class GridPopupActions;
struct GridPopupView;

// Which buttons the cell pop-up offers for its target, and where they stand: the favourite and share buttons beside
// the position, and the action buttons on an arc about the cell. Each button calls one of the pop-up's actions.
class GridPopupMenu : public Trackable {
 public:
  using ArmyState = GridPopupTarget::ArmyState;

  // The references outlive the menu: they belong to the pop-up that owns it.
  GridPopupMenu(const GridPopupTarget& target, GridPopupActions& actions, const GridPopupView& view, Action close);

  // The favourite and share buttons, for as long as the scope lasts.
  void ShowWidgets(Scope& whileOpen);
  // The action buttons for the target as it is now, in place of those shown before.
  void ShowActions();
  void RemoveActions();

 private:
  void AddWidgetsButton(Scope& whileOpen, const char* icon, Action onClick);
  void OnLoadWidgetsButton(GridPopupWidgetsButton& widget);
  void AddLogicButton(GridPopupLogicButton::Param button);
  void OnLoadLogicButton(GridPopupLogicButton& button);
  // The caption is the city's name itself.
  void AddNpcCityRecommendLogicButton(const char* icon, std::string name, const ShownText& distance,
                                      Quaternion arrowRotate, Action onClick);
  void AddLogicButton(const char* icon, std::string_view captionKey, Action onClick);
  void AddMarchButton(const char* icon, std::string_view captionKey, Msg::EMarchCommand command,
                      bool forceAttack = false, UserData destinationInfo = {});
  void AddFormButton(const char* icon, std::string_view captionKey, FormId form, UserData userData = {});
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

  const GridPopupTarget& m_Target;
  GridPopupActions& m_Actions;
  const GridPopupView& m_View;
  Action m_Close;
  std::vector<Ref<GridPopupLogicButton>> m_LogicButtons;
  // Ends when the action buttons are removed.
  Scope m_WhileButtonsShown;
};

}  // namespace velmora
