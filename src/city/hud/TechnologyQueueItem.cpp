/*
 * Shows the running research in the queue panel and offers what can be done about it. Server
 * updates go through OnTechnologyQueueChanged to Refresh, which sets the cell idle or starts its
 * countdown, and RefreshTime keeps the free mark current. A click leads home, to the tech tree, to
 * a free finish or to the speed-up form, depending on the scene and the time left. The steps after
 * a camera move run later, so they check the scene and the research again.
 */
#include "city/hud/TechnologyQueueItem.h"

#include "city/harbour/FreeSpeedUp.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/services/localization/Localize.h"
#include "core/world/events/SceneEvents.h"
#include "core/world/scene/SceneManager.h"
#include "data/ErrorCode.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRResearchtree.h"
#include "game/ErrorCodeManager.h"
#include "game/HotfixMain.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/College.h"
#include "messages/Common.h"
#include "messages/Item.h"
#include "models/ModelManager.h"
#include "models/city/BuildingID.h"
#include "models/player/UserCurrency.h"
#include "models/research/CollegeTech.h"
#include "panels/helpers/UIHelper.h"
#include "panels/params/SpeedUpParameters.h"
#include "ui/UIComponent.h"
#include "ui/UIExtension.h"
#include "ui/ids/economy/Speedup.h"
#include "ui/ids/heroes/College.h"

namespace velmora {
namespace {

constexpr float kCameraTravelSeconds = 1;

// Queue 0 is the only one this cell follows, and it must exist by the time the cell is built.
const CollegeTech::TechnologyUpgradeQueue& Research() { return *ModelManager::Get<CollegeTech>().GetQueue(0); }

bool IsInCity() { return SceneManager::SceneType() == GameSceneType::City; }

}  // namespace

TechnologyQueueItem::TechnologyQueueItem(const Handle<SceneObject>& go) : QueueTemplate(go) {
  WhileAlive().Subscribe<CollegeTech::EASyncTechnologyState>(this, &Self::OnTechnologyQueueChanged);
  WhileAlive().Subscribe<CollegeTech::EANsTechnologyInQueue>(this, &Self::OnTechnologyQueueChanged);
  WhileAlive().Subscribe<EAUnrealTechnologyState>(this, &Self::OnUnrealTechnologyState);
  WhileAlive().Subscribe<EAEnterCity>(this, &Self::OnEvtOnterCity);
  SetIcon(AssetUtility::GetANewUiAsset("ItemIcon_395"));
  SetWorkEffect("EFF_duilie_yanjiu", Vector3(1));
  // Comes after the subscriptions and the icon, so a research already under way shows at once.
  Refresh();
}

void TechnologyQueueItem::Refresh() {
  const auto& research = Research();
  if (research.GetRemainedTime() < 1) return Idle();
  StartTimer(static_cast<float>(research.GetRemainedTime()), static_cast<float>(research.TotalTime), 1,
             {this, &Self::RefreshTime});
  Work();
  // The free mark starts cleared; RefreshTime sets it again once the time left is short enough.
  SetFree(false);
  const auto row = TableMgr::GetDataRow<DRResearchtree>(research.TechId);
  AlternateShowTime(static_cast<bool>(row), row ? row->ResearchName.GetString() : "");
}

void TechnologyQueueItem::RefreshTime() { SetFree(IsFreeToFinish(Research().GetRemainedTime())); }

// Either queue event with no time left counts as a completion. Away from the city the effect is
// only noted, so several completions there end in a single effect on return.
void TechnologyQueueItem::OnTechnologyQueueChanged() {
  Refresh();
  if (Research().GetRemainedTime() > 0) return;
  if (IsInCity()) {
    PlayCompleteEffect();
  } else {
    m_PlayCompleteEffect = true;
  }
}

void TechnologyQueueItem::OnEvtOnterCity() {
  // The exchange clears the flag as it reads it, so later visits do not replay the effect.
  if (std::exchange(m_PlayCompleteEffect, false)) PlayCompleteEffect();
}

// Shows a state taken from the event instead of from the research. With ShowFree the cell is idle
// but marked free; otherwise the seconds serve as both remaining and total time, so 30 starts a
// full countdown of 30. The next Refresh replaces it with the real state.
void TechnologyQueueItem::OnUnrealTechnologyState(const EAUnrealTechnologyState& state) {
  if (state.ShowFree) {
    Idle();
  } else {
    StartTimer(static_cast<float>(state.Seconds), static_cast<float>(state.Seconds));
    Work();
  }
  SetFree(state.ShowFree);
}

void TechnologyQueueItem::OnClick() {
  // Away from the city a click only leads home; the player clicks again there for the rest.
  if (!IsInCity()) return SceneManager::EnterCity();
  const int remaining = Research().GetRemainedTime();
  // During a guide the tech tree opens at once, without the camera move and its one-second wait.
  if (remaining < 1) return HotfixMain::UI().IsGuiding() ? OpenCollege() : GoToCollege({this, &Self::OpenCollege});
  if (IsFreeToFinish(remaining)) return FinishForFree(Msg::ESpeedUpTypeEnum::SuTechnology, 0);
  GoToCollege({this, &Self::OpenSpeedUp});
}

// The arrival is a fixed delay, not a signal from the camera. It is tied to the cell's life, but
// the player may leave the city meanwhile, which is why both follow-ups check the scene.
void TechnologyQueueItem::GoToCollege(const Action& onArrival) {
  UIHelper::UICameraTweenToBuilding(static_cast<int>(BuildingID::ID_Slg_CityHall), false);
  GameCore::Timer().AddTask(WhileAlive(), kCameraTravelSeconds, false, onArrival);
}

void TechnologyQueueItem::OpenCollege() {
  if (IsInCity()) UIExtension::OpenUIForm(UIFormId::CollegeTechTree);
}

void TechnologyQueueItem::OpenSpeedUp() {
  const auto& research = Research();
  // The research may have ended during the camera move, and then there is nothing left to speed
  // up.
  if (!IsInCity() || research.GetRemainedTime() < 1) return;
  const Markup title = Localize("SpeedUpUiDisplay_2");
  const SpeedUpParameters parameters{.SpeedType = Msg::ESpeedUpTypeEnum::SuTechnology,
                                     .Title = title,
                                     .DiaMondPrice = GetIntConst(TableConst::SpeedUpDiamonds),
                                     .RemainingTime = research.GetRemainedTime(),
                                     .TotalTime = research.TotalTime,
                                     .MarchId = research.TechId,
                                     .OnClickSpeedUp = {this, &Self::ImmediatelySpeedUp},
                                     .SpeedUpName = title};
  UIExtension::OpenUIForm(UIFormId::SpeedUpCommon, parameters);
}

// Works out the price anew when the player confirms, since time has passed since the form opened.
void TechnologyQueueItem::ImmediatelySpeedUp() {
  const auto& research = Research();
  if (research.GetRemainedTime() < 1) return;
  // The constant is a price per minute: at 2 diamonds, 90 seconds cost 2 * 90 / 60 = 3. The result
  // is not rounded, so 3.5 is refused to a player with 3 diamonds, while an exact match passes.
  const float cost =
      GetFloatConst(TableConst::ResearchQueueDiamonds) * static_cast<float>(research.GetRemainedTime()) / 60;
  if (cost > static_cast<float>(ModelManager::Get<UserCurrency>().GetCurrenciesValue(Msg::EMoneyType::MtDiamond))) {
    return ErrorCodeManager::ShowMessage(ErrorCode::ErrNotEnoughDiamond);
  }
  CollegeTech::ImmediatelyUpgradeTechnology(research.TechId, 0);
}

}  // namespace velmora
