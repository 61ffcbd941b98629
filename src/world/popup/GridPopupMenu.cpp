/*
 * Chooses the buttons for the target and sets them in an arc around the pop-up. ShowWidgets runs
 * once per opening and its widgets last as long as that opening, while ShowActions may run again
 * and again, since it clears the old buttons before it adds new ones. The detail type picks a
 * group of buttons, and within it the relation to the owner (own, ally, stranger) decides further.
 * The order of adding is the order on the arc, and positions are set last because they depend on
 * the final count. Clicks go to GridPopupActions; the menu itself carries out none of them.
 */
#include "world/popup/GridPopupMenu.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/services/localization/Localize.h"
#include "data/KingCityUtil.h"
#include "data/TableMgr.h"
#include "data/rows/DRKingcity.h"
#include "data/rows/DRMonsterslg.h"
#include "data/rows/DRNpccity.h"
#include "engine/prefab/ReferenceCollector.h"
#include "messages/Common.h"
#include "models/ModelManager.h"
#include "models/explore/CityManager.h"
#include "models/world/UserManor.h"
#include "ui/dialogs/PromptMessageFormController.h"
#include "ui/ids/ui/DialogsShared.h"
#include "ui/ids/world/Kingcity.h"
#include "views/world/GridPopup.h"
#include "world/popup/GridPopupActions.h"
#include "world/popup/GridPopupFormController.h"

namespace velmora {
namespace {

using Command = Msg::EMarchCommand;
using Icon = GridPopupLogicButton;
using Zone = KingCityUtil::EKingCityZone;

// Names the forceAttack argument of AddMarchButton: attacks on other players' fleets pass it, the
// march to an NPC city passes its negation.
constexpr bool kForced = true;
// The DRMonsterslg type that gets the build-up button in place of the plain attack.
constexpr int kRallyMonsterType = 2;
// The arc is laid out in degrees, while std::cos and std::sin take radians.
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// Distance of the buttons from the arc's centre, in the local units of their group.
constexpr double kArcRadius = 253;

// Turns an arrow that points along the x axis.
Quaternion Bearing(Vector2Int from, Vector2Int to) { return FromToRotation(kRight, Vector3(to - from, 0)); }

}  // namespace

GridPopupMenu::GridPopupMenu(const GridPopupTarget& target, GridPopupActions& actions, const GridPopupView& view,
                             Action close)
    : m_Target(target), m_Actions(actions), m_View(view), m_Close(std::move(close)) {}

// Called once per opening, because it adds without clearing. The recommendation gets no widgets,
// and a fleet can be shared but not made a favourite.
void GridPopupMenu::ShowWidgets(Scope& whileOpen) {
  if (m_Target.Param.DetailType == GridPopupType::NpcCityRecommend) return;
  if (m_Target.Param.DetailType != GridPopupType::ArmyInfo) {
    AddWidgetsButton(whileOpen, GridPopupWidgetsButton::FavouriteButton,
                     {&m_Actions, &GridPopupActions::OnClickFavourite});
  }
  AddWidgetsButton(whileOpen, GridPopupWidgetsButton::ShareButton,
                   {&m_Actions, &GridPopupActions::OnClickSharePosition});
}

void GridPopupMenu::AddWidgetsButton(Scope& whileOpen, const char* icon, Action onClick) {
  // Both the widget and its load callback are tied to whileOpen, so neither is left over for the
  // next opening.
  UIEntityBase::Pop<GridPopupWidgetsButton>(whileOpen, GridPopupWidgetsButton::Param{icon, std::move(onClick)},
                                            {&whileOpen, [this](auto& widget) { OnLoadWidgetsButton(widget); }});
}

void GridPopupMenu::OnLoadWidgetsButton(GridPopupWidgetsButton& widget) {
  // The parent can only be set once the widget is loaded, hence in the callback and not where it
  // is requested.
  widget.SetParent(m_View.WidgetsButtonGroup.Object());
}

void GridPopupMenu::ShowActions() {
  // Makes the method repeatable: without it, each event that refreshes the menu would add a second
  // set of buttons.
  RemoveActions();
  switch (m_Target.Param.DetailType) {
    case GridPopupType::SquareDetail: AddSquareButtons(); break;
    case GridPopupType::TerritoryDetail: AddTerritoryButtons(); break;
    case GridPopupType::DefenderDetail: AddDefenderButtons(); break;
    case GridPopupType::ResourceDetail:
      AddDetailButton(Icon::ResourceDetail);
      AddLogicButton(Icon::Collect, "Collect", {&m_Actions, &GridPopupActions::OnClickCollect});
      break;
    case GridPopupType::MonsterDetail: AddMonsterButtons(); break;
    case GridPopupType::PlayerCityDetail: AddPlayerCityButtons(); break;
    case GridPopupType::CollecterDetail: AddCollecterButtons(); break;
    case GridPopupType::OccupyDetail: AddClaimButtons(Icon::Occupy, ArmyState::Occupy, Command::Occupy); break;
    case GridPopupType::GrabDetail: AddClaimButtons(Icon::Grab, ArmyState::Grab, Command::Grab); break;
    case GridPopupType::NpcCityDetail: AddNpcCityButtons(); break;
    case GridPopupType::NpcCityRecommend: LoadNpcCityRecommendLogicButton(); break;
    case GridPopupType::ArmyInfo: AddFleetButtons(); break;
  }
  // Must follow the switch, since one button more or less shifts all the others.
  SetButtonStyle();
}

// Ends the scope that the buttons were popped in, then drops the handles to them. Both are needed:
// the list would otherwise still count old buttons when the next set is arranged. The scope is
// used again by the next ShowActions, and calling this with no buttons shown is harmless.
void GridPopupMenu::RemoveActions() {
  m_WhileButtonsShown.End();
  m_LogicButtons.clear();
}

void GridPopupMenu::SetButtonStyle() { SetLogicPoint(static_cast<int>(m_LogicButtons.size()), kArcRadius, 0, 0); }

// Evenly over an arc that is open at the bottom, the first button on the left.
void GridPopupMenu::SetLogicPoint(int count, double r, double ox, double oy) {
  // The arc runs from -60 to 240 degrees, which leaves a gap of 60 degrees centred straight below
  // the pop-up.
  constexpr float kSpan = 300;
  constexpr float kRightEnd = -60;
  // The smaller number wins, so a count above the number of buttons spaces them more tightly but
  // never indexes past the list.
  for (int i = 0; i < std::min(count, static_cast<int>(m_LogicButtons.size())); ++i) {
    // Dividing by count + 1 keeps both ends of the arc free. Three buttons stand 75 degrees apart,
    // at 165, 90 and 15; two stand at 140 and 40; a single one is at 90, right on top.
    const float degrees = kSpan / static_cast<float>(count + 1) * static_cast<float>(count - i) + kRightEnd;
    const double angle = degrees * kRadiansPerDegree;
    // With radius 253 and no offset, the middle one of three buttons lands at (0, 253) and the
    // first at about (-244, 65).
    m_LogicButtons[i]->SetLocalPosition(
        {static_cast<float>(std::cos(angle) * r + ox), static_cast<float>(std::sin(angle) * r + oy), 0});
  }
}

void GridPopupMenu::AddLogicButton(GridPopupLogicButton::Param button) {
  // The handle joins the list at once, so the order is that of the calls and not that in which
  // buttons finish loading. The callback belongs to the same scope as the button, so RemoveActions
  // ends both.
  m_LogicButtons.push_back(UIEntityBase::Pop<GridPopupLogicButton>(
      m_WhileButtonsShown, std::move(button),
      {&m_WhileButtonsShown, [this](auto& loaded) { OnLoadLogicButton(loaded); }}));
}

void GridPopupMenu::OnLoadLogicButton(GridPopupLogicButton& button) {
  button.SetParent(m_View.LogicButtonGroup.Object());
}

// Takes a finished name, unlike the overload with a caption key, and adds the distance and the
// arrow that only city recommendations show.
void GridPopupMenu::AddNpcCityRecommendLogicButton(const char* icon, std::string name, const ShownText& distance,
                                                   Quaternion arrowRotate, Action onClick) {
  AddLogicButton({.ButtonName = std::move(name),
                  .logicButtonBGImg = icon,
                  .ClilckAction = std::move(onClick),
                  .DistanceText = distance,
                  .ArrowRotate = arrowRotate});
}

// The caption is a localization key, resolved here. Distance and arrow keep their defaults.
void GridPopupMenu::AddLogicButton(const char* icon, std::string_view captionKey, Action onClick) {
  AddLogicButton({Localize(captionKey), icon, std::move(onClick)});
}

void GridPopupMenu::AddMarchButton(const char* icon, std::string_view captionKey, Command command, bool forceAttack,
                                   UserData destinationInfo) {
  // Captures by value, because the click comes long after this call has returned and its arguments
  // are gone.
  AddLogicButton(icon, captionKey,
                 {this, [=, this] { m_Actions.OnClickMarch(command, forceAttack, destinationInfo); }});
}

void GridPopupMenu::AddFormButton(const char* icon, std::string_view captionKey, FormId form, UserData userData) {
  // Copies the form id and its data for the same reason; LeaveFor gets them at the click.
  AddLogicButton(icon, captionKey, {this, [=, this] { m_Actions.LeaveFor(form, userData); }});
}

// For the player's own fleet at the cell. The button that shows the fleet needs one working there
// in the given state, whereas Recall is offered regardless.
void GridPopupMenu::AddOwnFleetButtons(const char* icon, ArmyState state) {
  if (m_Target.IsWorking(state))
    AddLogicButton(icon, "WorldInteractionText7", {this, [=, this] { m_Actions.OnClickShowArmy(state); }});
  AddLogicButton(Icon::Back, "Recall", {&m_Actions, &GridPopupActions::OnClickBack});
}

void GridPopupMenu::AddUserInfoButton() {
  AddLogicButton(Icon::UserInfo, "WorldInteractionText11", {&m_Actions, &GridPopupActions::OpenUserInfo});
}

void GridPopupMenu::AddDetailButton(const char* icon) {
  AddLogicButton(icon, "CheckDetial", {&m_Actions, &GridPopupActions::OpenResourceDetailUI});
}

void GridPopupMenu::AddSquareButtons() {
  Ptr<const DRKingcity> kingCity;
  const Zone zone = KingCityUtil::GetZoneGridType(m_Target.Param.m_Pos.x, m_Target.Param.m_Pos.y, kingCity);
  // King city cells come first and return, so moving, defending and occupying are not offered
  // there. The row found by the zone lookup becomes the form's data.
  if (zone == Zone::KC_City) return AddFormButton(Icon::ShowNpcCity, "CheckDetial", UIFormId::KingCityInfo, kingCity);
  if (zone == Zone::KC_Forbidden) {
    // In the forbidden zone the detail button opens a prompt with a notice, as there is no city to
    // show.
    const PromptMessageParam notice{Localize("WorldInteractionText38"), Localize("WorldInteractionText40")};
    return AddFormButton(Icon::ShowNpcCity, "CheckDetial", UIFormId::PromptMessage, notice);
  }
  AddLogicButton(Icon::MoveCity, "MoveCity", {&m_Actions, &GridPopupActions::OnClickMoveCity});
  AddLogicButton(Icon::Defend, "DefenceArea", {&m_Actions, &GridPopupActions::OnClickDefend});
  // Occupying needs a cell that borders on the player's manor; the other two buttons do not.
  if (ModelManager::Get<UserManor>().ManorAdjacentBlock(m_Target.Param.m_Pos)) {
    AddLogicButton(Icon::Occupy, "Occupy", {&m_Actions, &GridPopupActions::OnClickOccupy});
  }
}

// The owner may abandon, move the city and defend. An ally's territory offers defence alone, a
// stranger's defence and grabbing.
void GridPopupMenu::AddTerritoryButtons() {
  const auto& owner = m_Target.Param.m_Army;
  if (owner.OwnArmy) {
    AddLogicButton(Icon::AbandonArea, "AbadonArea", {&m_Actions, &GridPopupActions::OnClickAbandonArea});
    AddLogicButton(Icon::MoveCity, "MoveCity", {&m_Actions, &GridPopupActions::OnClickMoveCity});
  }
  AddLogicButton(Icon::Defend, "DefenceArea", {&m_Actions, &GridPopupActions::OnClickDefend});
  if (!owner.OwnArmy && !owner.AllyArmy)
    AddLogicButton(Icon::Grab, "GrabArea", {&m_Actions, &GridPopupActions::OnClickGrab});
}

void GridPopupMenu::AddDefenderButtons() {
  // Returns before the checks on ally and stranger, so one's own fleet is never offered for
  // scouting or attack.
  if (m_Target.Param.m_Army.OwnArmy) {
    AddOwnFleetButtons(Icon::Defend, ArmyState::Defend);
    // The exercise depends on a manor level, so a fleet defending a cell of level 0 does not get
    // it.
    if (m_Target.ManorLevel() > 0)
      AddLogicButton(Icon::ArmyExercise, "MilitaryExerciseText1", {&m_Actions, &GridPopupActions::OnClickArmyExercise});
    return;
  }
  AddUserInfoButton();
  // An ally's fleet stops at the user info; scouting and attacking are for strangers.
  if (m_Target.Param.m_Army.AllyArmy) return;
  AddLogicButton(Icon::Scout, "Scout", {&m_Actions, &GridPopupActions::OnClickScout});
  // The command names what the fleet at the cell is doing, not the caption: attacking a defender
  // sends Defend, as attacking a collector sends Collect.
  AddMarchButton(Icon::Defend, "Attack", Command::Defend, kForced);
}

void GridPopupMenu::AddMonsterButtons() {
  // Added before the row is looked up, so a monster missing from the table still has its detail
  // button but no attack.
  AddDetailButton(Icon::MonsterDetail);
  const auto monster = TableMgr::FindDataRow<DRMonsterslg>(m_Target.Content<GridDetailMonsterParam>().m_TableId);
  if (!monster) return;
  if (monster->Type == kRallyMonsterType) {
    AddLogicButton(Icon::BuildupAttack, "BuildUpAttack", {&m_Actions, &GridPopupActions::OnClickAttackMonster});
  } else {
    AddLogicButton(Icon::Attack, "Attack", {&m_Actions, &GridPopupActions::OnKillmonster});
  }
}

void GridPopupMenu::AddPlayerCityButtons() {
  // Gives null when the content is of another kind; the pop-up then has no buttons.
  const auto city = m_Target.Param.m_ContentAreaParam.As<GridDetailPlayerParam>();
  if (!city) return;
  if (m_Target.Param.m_Army.OwnArmy) {
    AddLogicButton(Icon::ManorsDetail, "WorldInteractionText1", {&m_Actions, &GridPopupActions::OnShowManorsDetail});
    AddLogicButton(Icon::CityBuff, "WorldInteractionText3", {&m_Actions, &GridPopupActions::OpenMainCityBuff});
    AddLogicButton(Icon::EnterCity, "WorldInteractionText2", {&m_Actions, &GridPopupActions::EnterCity});
    // Only while reinforcements are there, so the fourth button comes and goes and the arc shifts
    // with it.
    if (city->m_IsBeingReinforced)
      AddLogicButton(Icon::Reinfore, "WorldInteractionText42", {&m_Actions, &GridPopupActions::OpenReinfore});
    return;
  }
  AddUserInfoButton();
  if (m_Target.Param.m_Army.AllyArmy) {
    // One button for two directions: the flag only switches its caption between sending support
    // and recalling it, and the same handler serves both.
    AddLogicButton(Icon::Reinfore, city->m_IsReceiveContexReinfore ? "Recall" : "SupportText2",
                   {&m_Actions, &GridPopupActions::OnReinforeButtonClick});
    AddLogicButton(Icon::Transport, "BuildingTransport04", {&m_Actions, &GridPopupActions::OnTransportButtonClick});
  } else {
    AddLogicButton(Icon::Scout, "Scout", {&m_Actions, &GridPopupActions::OnClickScoutPlayer});
    AddLogicButton(Icon::BuildupAttack, "BuildUpAttack", {&m_Actions, &GridPopupActions::OnClickBuildUpAttackPlayer});
    AddLogicButton(Icon::Attack, "Attack", {&m_Actions, &GridPopupActions::OnClickAttackPlayer});
  }
}

void GridPopupMenu::AddCollecterButtons() {
  const auto& collector = m_Target.Param.m_Army;
  if (collector.OwnArmy) {
    AddOwnFleetButtons(Icon::Collect, ArmyState::Collect);
  } else {
    AddUserInfoButton();
  }
  // Common to all three relations, so it stands between the branches; a stranger's buttons follow
  // it.
  AddDetailButton(Icon::ResourceDetail);
  if (collector.OwnArmy || collector.AllyArmy) return;
  AddLogicButton(Icon::Scout, "Scout", {&m_Actions, &GridPopupActions::OnClickScout});
  // The remaining amount goes along as destination info. It is m_Last as the target holds it, not
  // the figure that the header works out by the clock.
  AddMarchButton(Icon::Attack, "Attack", Command::Collect, kForced,
                 m_Target.Content<GridDetailCollecterParam>().m_Last);
}

// For a cell that a fleet is occupying or grabbing.
void GridPopupMenu::AddClaimButtons(const char* icon, ArmyState state, Command command) {
  // The state only matters for the player's own fleet and the command only for a stranger's. An
  // ally's claim leaves just the user info.
  if (m_Target.Param.m_Army.OwnArmy) return AddOwnFleetButtons(icon, state);
  AddUserInfoButton();
  if (!m_Target.Param.m_Army.AllyArmy) AddMarchButton(icon, "GrabArea", command, kForced);
}

void GridPopupMenu::AddNpcCityButtons() {
  const int id = m_Target.Content<int>();
  const auto city = CityManager::GetCity(id);
  // Everything below reads the city, so an unknown id closes the pop-up before any button is
  // added.
  if (!city) return m_Close();
  // A fleet that has arrived replaces both the preview and the march: the player can show it,
  // recall it or enter.
  if (m_Target.IsWorking(ArmyState::Enter)) {
    AddOwnFleetButtons(Icon::ShowArmy, ArmyState::Enter);
    // The second argument sets this apart from the button below, which passes true when no fleet
    // is in the city. The id is captured by value, as it is a local.
    AddLogicButton(Icon::EnterNpcCity, "Enter", {this, [this, id] { m_Actions.EnterNpcCity(id, false); }});
    return;
  }
  // Either map will do: a city that shows on one of them can be looked at without a fleet there.
  if (city->IsVisibleInZoomedMinimap() || city->IsVisibleInMinimap()) {
    AddLogicButton(Icon::ShowNpcCity, "BigWorldText1", {this, [this, id] { m_Actions.EnterNpcCity(id, true); }});
  }
  // Not an attack, hence the negated flag. The city id travels as the destination info.
  AddMarchButton(Icon::EnterNpcCity, "Arrival", Command::Enter, !kForced, id);
}

void GridPopupMenu::AddFleetButtons() {
  AddLogicButton(Icon::ShowArmy, "WorldInteractionText7", {&m_Actions, &GridPopupActions::OnBtnArmyDetailClick});
  // A fleet already on its way home cannot be recalled again. The shown fleet has to exist here,
  // which OnEvtQueueStateChange ensures before it refreshes the menu.
  if (m_Target.ShownFleet()->Cmd != ClientCoreEMarchCommand::Back) {
    AddLogicButton(Icon::Back, "Recall", {&m_Actions, &GridPopupActions::OnBtnCallBackClick});
  }
  AddLogicButton(Icon::SpeedUp, "SpeedUp", {&m_Actions, &GridPopupActions::OnBtnSpeedUpClick});
}

void GridPopupMenu::LoadNpcCityRecommendLogicButton() {
  // Nearest first, so the closest city gets the leftmost button. With no visible city the loop
  // does not run and the arc stays empty.
  for (const GridPopupFormController::CityDistance& city :
       GridPopupFormController::GetNearestThreeCity(m_Target.Param.m_Pos)) {
    const auto row = TableMgr::FindDataRow<DRNpccity>(city.id);
    if (!row) return;
    // The stored distance is squared, so a value of 25 is shown as 5. The arrow starts along the x
    // axis and turns towards the city, with longitude as x and latitude as y: a city straight up
    // the y axis turns it by 90 degrees. The click copies the id, because the list of cities is
    // gone once the loop ends.
    AddNpcCityRecommendLogicButton(Icon::CityRecommend, city.name,
                                   Localize("DistanceNauticalMile", ToInt(std::sqrt(city.distance))),
                                   Bearing(m_Target.Param.m_Pos, {row->Longitude, row->Latitude}),
                                   {this, [this, id = city.id] { m_Actions.OnClickItem(id); }});
  }
}

}  // namespace velmora
