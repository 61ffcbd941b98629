// Which buttons the cell pop-up offers, and where they stand.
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
#include "world/popup/GridPopupFormController.h"

namespace velmora {
namespace {

using Command = Msg::EMarchCommand;
using Icon = GridPopupLogicButton;
using Zone = KingCityUtil::EKingCityZone;

constexpr bool kForced = true;
constexpr int kRallyMonsterType = 2;
constexpr double kRadiansPerDegree = std::numbers::pi / 180;

constexpr double kArcRadius = 253;

// Turns an arrow that points along the x axis.
Quaternion Bearing(Vector2Int from, Vector2Int to) { return FromToRotation(kRight, Vector3(to - from, 0)); }

}  // namespace

void GridPopupFormController::ShowWidgetsButtonGroup() {
  if (m_param.DetailType == GridPopupType::NpcCityRecommend) return;
  if (m_param.DetailType != GridPopupType::ArmyInfo) {
    AddWidgetsButton(GridPopupWidgetsButton::FavouriteButton, {this, &Self::OnClickFavourite});
  }
  AddWidgetsButton(GridPopupWidgetsButton::ShareButton, {this, &Self::OnClickSharePosition});
}

void GridPopupFormController::AddWidgetsButton(const char* icon, Action onClick) {
  UIEntityBase::Pop<GridPopupWidgetsButton>(WhileOpen(), GridPopupWidgetsButton::Param{icon, std::move(onClick)},
                                            {&WhileOpen(), [this](auto& widget) { OnLoadWidgetsButton(widget); }});
}

void GridPopupFormController::OnLoadWidgetsButton(GridPopupWidgetsButton& widget) {
  widget.SetParent(RC().Get("WidgetsButtonGroup"));
}

void GridPopupFormController::ShowGridPopupLogicButton() {
  RemoveLogicButtons();
  switch (m_param.DetailType) {
    case GridPopupType::SquareDetail: AddSquareButtons(); break;
    case GridPopupType::TerritoryDetail: AddTerritoryButtons(); break;
    case GridPopupType::DefenderDetail: AddDefenderButtons(); break;
    case GridPopupType::ResourceDetail:
      AddDetailButton(Icon::ResourceDetail);
      AddLogicButton(Icon::Collect, "Collect", {this, &Self::OnClickCollect});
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
  SetButtonStyle();
}

void GridPopupFormController::RemoveLogicButtons() {
  m_WhileButtonsShown.End();
  m_LogicButtons.clear();
}

void GridPopupFormController::SetButtonStyle() {
  SetLogicPoint(static_cast<int>(m_LogicButtons.size()), kArcRadius, 0, 0);
}

// Evenly over an arc that is open at the bottom, the first button on the left.
void GridPopupFormController::SetLogicPoint(int count, double r, double ox, double oy) {
  constexpr float kSpan = 300;
  constexpr float kRightEnd = -60;
  for (int i = 0; i < std::min(count, static_cast<int>(m_LogicButtons.size())); ++i) {
    const float degrees = kSpan / static_cast<float>(count + 1) * static_cast<float>(count - i) + kRightEnd;
    const double angle = degrees * kRadiansPerDegree;
    m_LogicButtons[i]->SetLocalPosition(
        {static_cast<float>(std::cos(angle) * r + ox), static_cast<float>(std::sin(angle) * r + oy), 0});
  }
}

void GridPopupFormController::AddLogicButton(GridPopupLogicButton::Param button) {
  m_LogicButtons.push_back(UIEntityBase::Pop<GridPopupLogicButton>(
      m_WhileButtonsShown, std::move(button),
      {&m_WhileButtonsShown, [this](auto& loaded) { OnLoadLogicButton(loaded); }}));
}

void GridPopupFormController::OnLoadLogicButton(GridPopupLogicButton& button) {
  button.SetParent(RC().Get("LogicButtonGroup"));
}

void GridPopupFormController::AddNpcCityRecommendLogicButton(const char* icon, std::string name, std::string distance,
                                                             Quaternion arrowRotate, Action onClick) {
  AddLogicButton({.ButtonName = std::move(name),
                  .logicButtonBGImg = icon,
                  .ClilckAction = std::move(onClick),
                  .DistanceText = std::move(distance),
                  .ArrowRotate = arrowRotate});
}

void GridPopupFormController::AddLogicButton(const char* icon, std::string_view captionKey, Action onClick) {
  AddLogicButton({Localize(captionKey), icon, std::move(onClick)});
}

void GridPopupFormController::AddMarchButton(const char* icon, std::string_view captionKey, Command command,
                                             bool forceAttack, UserData destinationInfo) {
  AddLogicButton(icon, captionKey, {this, [=, this] { OnClickMarch(command, forceAttack, destinationInfo); }});
}

void GridPopupFormController::AddFormButton(const char* icon, std::string_view captionKey, UIFormId form,
                                            UserData userData) {
  AddLogicButton(icon, captionKey, {this, [=, this] { LeaveFor(form, userData); }});
}

void GridPopupFormController::AddOwnFleetButtons(const char* icon, ArmyState state) {
  if (IsWorking(state)) AddLogicButton(icon, "WorldInteractionText7", {this, [=, this] { OnClickShowArmy(state); }});
  AddLogicButton(Icon::Back, "Recall", {this, &Self::OnClickBack});
}

void GridPopupFormController::AddUserInfoButton() {
  AddLogicButton(Icon::UserInfo, "WorldInteractionText11", {this, &Self::OpenUserInfo});
}

void GridPopupFormController::AddDetailButton(const char* icon) {
  AddLogicButton(icon, "CheckDetial", {this, &Self::OpenResourceDetailUI});
}

void GridPopupFormController::AddSquareButtons() {
  Ptr<const DRKingcity> kingCity;
  const Zone zone = KingCityUtil::GetZoneGridType(m_param.m_Pos.x, m_param.m_Pos.y, kingCity);
  if (zone == Zone::KC_City) return AddFormButton(Icon::ShowNpcCity, "CheckDetial", UIFormId::KingCityInfo, kingCity);
  if (zone == Zone::KC_Forbidden) {
    const PromptMessageParam notice{Localize("WorldInteractionText38"), Localize("WorldInteractionText40")};
    return AddFormButton(Icon::ShowNpcCity, "CheckDetial", UIFormId::PromptMessage, notice);
  }
  AddLogicButton(Icon::MoveCity, "MoveCity", {this, &Self::OnClickMoveCity});
  AddLogicButton(Icon::Defend, "DefenceArea", {this, &Self::OnClickDefend});
  if (ModelManager::Get<UserManor>().ManorAdjacentBlock(m_param.m_Pos)) {
    AddLogicButton(Icon::Occupy, "Occupy", {this, &Self::OnClickOccupy});
  }
}

void GridPopupFormController::AddTerritoryButtons() {
  const auto& owner = m_param.m_Army;
  if (owner.OwnArmy) {
    AddLogicButton(Icon::AbandonArea, "AbadonArea", {this, &Self::OnClickAbandonArea});
    AddLogicButton(Icon::MoveCity, "MoveCity", {this, &Self::OnClickMoveCity});
  }
  AddLogicButton(Icon::Defend, "DefenceArea", {this, &Self::OnClickDefend});
  if (!owner.OwnArmy && !owner.AllyArmy) AddLogicButton(Icon::Grab, "GrabArea", {this, &Self::OnClickGrab});
}

void GridPopupFormController::AddDefenderButtons() {
  if (m_param.m_Army.OwnArmy) {
    AddOwnFleetButtons(Icon::Defend, ArmyState::Defend);
    if (ManorLevel() > 0)
      AddLogicButton(Icon::ArmyExercise, "MilitaryExerciseText1", {this, &Self::OnClickArmyExercise});
    return;
  }
  AddUserInfoButton();
  if (m_param.m_Army.AllyArmy) return;
  AddLogicButton(Icon::Scout, "Scout", {this, &Self::OnClickScout});
  AddMarchButton(Icon::Defend, "Attack", Command::Defend, kForced);
}

void GridPopupFormController::AddMonsterButtons() {
  AddDetailButton(Icon::MonsterDetail);
  const auto monster = TableMgr::FindDataRow<DRMonsterslg>(Content<GridDetailMonsterParam>().m_TableId);
  if (!monster) return;
  if (monster->Type == kRallyMonsterType) {
    AddLogicButton(Icon::BuildupAttack, "BuildUpAttack", {this, &Self::OnClickAttackMonster});
  } else {
    AddLogicButton(Icon::Attack, "Attack", {this, &Self::OnKillmonster});
  }
}

void GridPopupFormController::AddPlayerCityButtons() {
  const auto city = m_param.m_ContentAreaParam.As<GridDetailPlayerParam>();
  if (!city) return;
  if (m_param.m_Army.OwnArmy) {
    AddLogicButton(Icon::ManorsDetail, "WorldInteractionText1", {this, &Self::OnShowManorsDetail});
    AddLogicButton(Icon::CityBuff, "WorldInteractionText3", {this, &Self::OpenMainCityBuff});
    AddLogicButton(Icon::EnterCity, "WorldInteractionText2", {this, &Self::EnterCity});
    if (city->m_IsBeingReinforced)
      AddLogicButton(Icon::Reinfore, "WorldInteractionText42", {this, &Self::OpenReinfore});
    return;
  }
  AddUserInfoButton();
  if (m_param.m_Army.AllyArmy) {
    AddLogicButton(Icon::Reinfore, city->m_IsReceiveContexReinfore ? "Recall" : "SupportText2",
                   {this, &Self::OnReinforeButtonClick});
    AddLogicButton(Icon::Transport, "BuildingTransport04", {this, &Self::OnTransportButtonClick});
  } else {
    AddLogicButton(Icon::Scout, "Scout", {this, &Self::OnClickScoutPlayer});
    AddLogicButton(Icon::BuildupAttack, "BuildUpAttack", {this, &Self::OnClickBuildUpAttackPlayer});
    AddLogicButton(Icon::Attack, "Attack", {this, &Self::OnClickAttackPlayer});
  }
}

void GridPopupFormController::AddCollecterButtons() {
  const auto& collector = m_param.m_Army;
  if (collector.OwnArmy) {
    AddOwnFleetButtons(Icon::Collect, ArmyState::Collect);
  } else {
    AddUserInfoButton();
  }
  AddDetailButton(Icon::ResourceDetail);
  if (collector.OwnArmy || collector.AllyArmy) return;
  AddLogicButton(Icon::Scout, "Scout", {this, &Self::OnClickScout});
  AddMarchButton(Icon::Attack, "Attack", Command::Collect, kForced, Content<GridDetailCollecterParam>().m_Last);
}

// For a cell that a fleet is occupying or grabbing.
void GridPopupFormController::AddClaimButtons(const char* icon, ArmyState state, Command command) {
  if (m_param.m_Army.OwnArmy) return AddOwnFleetButtons(icon, state);
  AddUserInfoButton();
  if (!m_param.m_Army.AllyArmy) AddMarchButton(icon, "GrabArea", command, kForced);
}

void GridPopupFormController::AddNpcCityButtons() {
  const int id = Content<int>();
  const auto city = CityManager::GetCity(id);
  if (!city) return Close();
  if (IsWorking(ArmyState::Enter)) {
    AddOwnFleetButtons(Icon::ShowArmy, ArmyState::Enter);
    AddLogicButton(Icon::EnterNpcCity, "Enter", {this, [this, id] { EnterNpcCity(id, false); }});
    return;
  }
  if (city->IsVisibleInZoomedMinimap() || city->IsVisibleInMinimap()) {
    AddLogicButton(Icon::ShowNpcCity, "BigWorldText1", {this, [this, id] { EnterNpcCity(id, true); }});
  }
  AddMarchButton(Icon::EnterNpcCity, "Arrival", Command::Enter, !kForced, id);
}

void GridPopupFormController::AddFleetButtons() {
  AddLogicButton(Icon::ShowArmy, "WorldInteractionText7", {this, &Self::OnBtnArmyDetailClick});
  if (ShownFleet()->Cmd != ClientCoreEMarchCommand::Back) {
    AddLogicButton(Icon::Back, "Recall", {this, &Self::OnBtnCallBackClick});
  }
  AddLogicButton(Icon::SpeedUp, "SpeedUp", {this, &Self::OnBtnSpeedUpClick});
}

void GridPopupFormController::LoadNpcCityRecommendLogicButton() {
  for (const CityDistance& city : GetNearestThreeCity(m_param.m_Pos)) {
    const auto row = TableMgr::FindDataRow<DRNpccity>(city.id);
    if (!row) return;
    AddNpcCityRecommendLogicButton(
        Icon::CityRecommend, city.name, Localize("DistanceNauticalMile", ToInt(std::sqrt(city.distance))),
        Bearing(m_param.m_Pos, {row->Longitude, row->Latitude}), {this, [this, id = city.id] { OnClickItem(id); }});
  }
}

GridPopupFormController::Parameters GridPopupFormController::Sample() {
  // A monster beside the veteran's harbour.
  return {
      .DetailType = GridPopupType::MonsterDetail, .m_Pos = {471, 323}, .m_ContentAreaParam = GridDetailMonsterParam{1}};
}

}  // namespace velmora
