/*
 * Runs one building's upgrade button from two sources that it reads afresh on each call: the level
 * table, which tells whether a further level exists, and the city's queue, which tells whether an
 * upgrade is running. RefreshBtn chooses between the upgrade group and the speed-up group and
 * starts the count-down, whose ticks switch between the paid and the free speed-up. The three
 * buttons share one click handler, which decides by the current state and not by the button that
 * was hit. Taps work from construction on, but refreshes by event need AddEvents.
 */
#include "city/harbour/BuildingLevelUpButton.h"

#include "city/forms/CityFormHelper.h"
#include "city/harbour/FreeSpeedUp.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "core/world/events/WorldEvents.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRBuildingsurface.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Text.h"
#include "messages/Item.h"
#include "models/ModelManager.h"
#include "models/city/UserCity.h"
#include "panels/helpers/UIMsgHelper.h"
#include "panels/items/SLGItemHelper.h"
#include "panels/params/SpeedUpParameters.h"
#include "ui/UIExtension.h"
#include "ui/ids/economy/Speedup.h"

namespace velmora {
namespace {

// Null while the building has no queue, which is how Upgrading tells that no upgrade runs.
Ptr<const UserCity::UpGradeBuilding> QueueOf(Msg::EBuildingType type) {
  return ModelManager::Get<UserCity>().GetQueue(type);
}

BuildingLevelUpButtonTemplateView BoundTo(const Handle<SceneObject>& target) {
  BuildingLevelUpButtonTemplateView view;
  view.Bind(*target->GetComponent<ReferenceCollector>());
  return view;
}

}  // namespace

// m_View has to stay declared before m_CountDownTimer: members are initialised in the order of
// declaration, and the timer is taken from the view that BoundTo has already bound.
BuildingLevelUpButton::BuildingLevelUpButton(const Handle<SceneObject>& target, Msg::EBuildingType type, int posIndex,
                                             Action onUpgradeClick)
    : m_View(BoundTo(target)),
      m_CountDownTimer(m_View.CountDown_Txt.Get<CommonTimer>()),
      m_CurrentBuildingType(type),
      m_PosIndex(posIndex),
      m_OnUpgradeClick(std::move(onUpgradeClick)) {
  for (const Handle<CommonButton>& button : {m_View.BtnSpeed, m_View.BtnUpgrede, m_View.BtnSpeedFree})
    button->OnClick.Add(this, &BuildingLevelUpButton::OnClickBtn);
}

void BuildingLevelUpButton::AddEvents() {
  m_Events.Subscribe<WorldEvents::EABuildingLevelUp>(this, &BuildingLevelUpButton::RefreshBtn);
  m_Events.Subscribe<UserCity::EABuildingInQueue>(this, &BuildingLevelUpButton::RefreshBtn);
}

void BuildingLevelUpButton::RefreshBtn() {
  const bool isMaxLevel = IsMaxLevel();
  const bool upgrading = !isMaxLevel && Upgrading();
  m_View.UpGrade_Txt->SetText(Localize(isMaxLevel ? "lordButton10" : "Upgrade"));
  m_View.BtnUpgrede->SetEnable(!isMaxLevel);
  m_View.Upgrade.Object()->SetActive(!upgrading);
  m_View.SpeedUp.Object()->SetActive(upgrading);
  // Stopped before the early return, or a count-down of the former building or upgrade would go on
  // ticking behind the upgrade group.
  m_CountDownTimer->StopTimer();
  if (!upgrading) return;
  const auto queue = QueueOf(m_CurrentBuildingType);
  m_CountDownTimer->StartTimer(static_cast<float>(queue->RemainSecond()), static_cast<float>(queue->TotalSecond), 1,
                               {this, &BuildingLevelUpButton::OnTimerTick});
  // Called once by hand, so that the right one of the two speed-up buttons is chosen together with
  // the group.
  OnTimerTick();
}

// Reuses the button for another building. The click action and the enabled state carry over from
// the former one.
void BuildingLevelUpButton::RedirectBuildingType(Msg::EBuildingType type, int posIndex) {
  m_CurrentBuildingType = type;
  m_PosIndex = posIndex;
  RefreshBtn();
}

void BuildingLevelUpButton::SetEnabled(bool enabled, Action forbiddenAction) {
  m_Active = enabled;
  m_ForbiddenAction = std::move(forbiddenAction);
}

bool BuildingLevelUpButton::Upgrading() const { return static_cast<bool>(QueueOf(m_CurrentBuildingType)); }

// At level 7 it looks for the row of level 8, and without that row 7 is the highest. No maximum is
// stored, so adding rows to the table raises it.
bool BuildingLevelUpButton::IsMaxLevel() const {
  const int nextLevel = CityFormHelper::BuildingLevel(m_CurrentBuildingType) + 1;
  return !TableMgr::FindDataRow<DRBuildingsurface>(
      SLGItemHelper::GetBuildingTableIdByLevel(m_CurrentBuildingType, nextLevel));
}

void BuildingLevelUpButton::OnTimerTick() {
  const auto queue = QueueOf(m_CurrentBuildingType);
  // The queue can end between two ticks. The buttons then stay as they are until the next
  // RefreshBtn.
  if (!queue) return;
  const bool isFree = IsFreeToFinish(queue->RemainSecond());
  m_View.BtnSpeedFree.Object()->SetActive(isFree);
  m_View.BtnSpeed.Object()->SetActive(!isFree);
}

void BuildingLevelUpButton::OnClickBtn() {
  // Comes before the check of m_Active, so at the highest level not even the forbidden action
  // runs.
  if (IsMaxLevel()) return;
  if (!m_Active) return m_ForbiddenAction();
  Upgrading() ? SpeedUp() : m_OnUpgradeClick();
}

// OnClickBtn calls this only after Upgrading() has found a queue, so the pointer is used without a
// check. The time left is compared again here: a tap on the paid button finishes for free if the
// limit was crossed since the last tick.
void BuildingLevelUpButton::SpeedUp() {
  const auto queue = QueueOf(m_CurrentBuildingType);
  if (IsFreeToFinish(queue->RemainSecond())) return FinishForFree(Msg::ESpeedUpTypeEnum::SuBuilding, queue->QueueIndex);
  UIExtension::OpenUIForm(UIFormId::SpeedUpCommon,
                          SpeedUpParameters{.SpeedType = Msg::ESpeedUpTypeEnum::SuBuilding,
                                            .Title = Localize("BuildingUpgradeAcceleration"),
                                            .DiaMondPrice = GetIntConst(TableConst::SpeedUpDiamonds),
                                            .RemainingTime = queue->RemainSecond(),
                                            .TotalTime = queue->TotalSecond,
                                            .MarchId = queue->QueueIndex,
                                            .OnClickSpeedUp = {this, &BuildingLevelUpButton::SendImmediatelyUp},
                                            .Building = {{m_CurrentBuildingType, m_PosIndex}}});
}

void BuildingLevelUpButton::SendImmediatelyUp() const {
  UIMsgHelper::SendUpgradeImmediatelyMsg(m_CurrentBuildingType, m_PosIndex);
}

}  // namespace velmora
