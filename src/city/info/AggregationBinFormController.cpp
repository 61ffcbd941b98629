/*
 * Shows the war hall's rally figures and leads on to the alliance screens. OnInit wires the
 * buttons once, and each OnOpen refreshes the figures and attaches the listeners and red dots for
 * as long as the form is open. Building upgrades that arrive meanwhile either refresh the figures
 * or close the form.
 */
#include "city/info/AggregationBinFormController.h"

#include "city/harbour/BuildingLevelUpButton.h"
#include "core/widgets/CommonButton.h"
#include "core/world/events/WorldEvents.h"
#include "data/PlayerAttributes.h"
#include "engine/ui/Text.h"
#include "messages/College.h"
#include "messages/Common.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/league/League.h"
#include "models/player/UserAttr.h"
#include "models/research/CollegeTechMgr.h"
#include "panels/params/LeagueParams.h"
#include "panels/reddots/RedDotController.h"
#include "ui/UIExtension.h"
#include "ui/ids/social/Alliance.h"

namespace velmora {
namespace {

constexpr int kNoPosition = -1;

}  // namespace

void AggregationBinFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.CloseBtn->OnClick.Add(this, &Self::Close);
  // Attack and defence both lead to the same war tab; only their red dots differ.
  m_View.AddToBattle_Btn->OnClick.Add(this, &Self::ToWar);
  m_View.AddToDefense_Btn->OnClick.Add(this, &Self::ToWar);
  m_View.AddUnion_Btn->OnClick.Add(this, &Self::ToUnion);
  m_LevelUp = MakeRef<BuildingLevelUpButton>(m_View.BuildingLevelUpButtonTemplate.Object(),
                                             Msg::EBuildingType::BtWarHall, kNoPosition, Action());
}

void AggregationBinFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  // The button is built once in OnInit, so each opening has to bring it up to date.
  m_LevelUp->RefreshBtn();
  WhileOpen().Subscribe<WorldEvents::EABuildingLevelUp>(this, [this](const WorldEvents::EABuildingLevelUp& evt) {
    // Only an immediate upgrade of the war hall itself closes the form; a timed one, or one of
    // another building, just refreshes the figures.
    if (evt.Type == EnumValue(Msg::EBuildingType::BtWarHall) && evt.Immediate) return Close();
    Reflesh();
  });
  m_LevelUp->AddEvents();
  // Pairs with AddEvents, so reopening the form does not attach the button's listeners a second
  // time. The lambda holds its own reference to the button.
  WhileOpen().Defer([button = m_LevelUp] { button->RemoveEvents(); });
  Reflesh();
  RedDotController::Instance().BindUI(WhileOpen(), Msg::ERedDotId::AggregationBinAssembleLegion,
                                      m_View.BattleTips.Object());
  RedDotController::Instance().BindUI(WhileOpen(), Msg::ERedDotId::AggregationBinAssistingAllies,
                                      m_View.DefenseTips.Object());
}

void AggregationBinFormController::ToWar() {
  UIExtension::OpenUIForm(UIFormId::LeagueMain, LeagueMainParam{.LeagueTabType = ELeagueMainTab::War});
  Close();
}

void AggregationBinFormController::ToUnion() {
  Close();
  UIExtension::OpenUIForm(UIFormId::LeagueUnjoin);
}

void AggregationBinFormController::Reflesh() {
  // A league id of 0 means the player has no alliance, and exactly one of the two panels is shown.
  const bool inUnion = ModelManager::Get<League>().LeagueId != 0;
  m_View.HaveUnion.Object()->SetActive(inUnion);
  m_View.NoHavaUnion.Object()->SetActive(!inUnion);
  m_View.AggregationNum_Txt->SetText(
      Format("{0}", CollegeTechMgr::GetAttributeValue(Msg::TechnologyAttributeType::EtAssembleLegionMemberMax)));
  // This is a bonus and gets a plus sign, so 500 reads "+500", while the member limit above is a
  // plain number.
  m_View.AggregationCount_Txt->SetText(
      Format("+{0}", ModelManager::Get<UserAttr>().GetAttr(EPlayerAttr::PA_BuildUpSoldierCount)));
}

}  // namespace velmora
