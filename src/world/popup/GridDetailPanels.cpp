/*
 * Fills the three detail panels of a cell from the parameters handed to Setup and the table rows
 * they name. The resource and monster panels are written once per Setup and hidden when their row
 * is missing. The collector panel keeps its parameters, because a timer goes on calling back to
 * lower the amount on the cell. When that timer runs out, the progress is hidden and the close
 * action from the parameters is called.
 */
#include "world/popup/GridDetailPanels.h"

#include <algorithm>
#include <utility>

#include "core/framework/AssetUtility.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonSwitchShow.h"
#include "core/widgets/CommonTimer.h"
#include "data/TableMgr.h"
#include "data/rows/DRCollectionyard.h"
#include "data/rows/DRLordhead.h"
#include "data/rows/DRMonsterslg.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/text/Shown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/ModelManager.h"
#include "models/research/CollegeTech.h"
#include "models/world/UserKillMonsterLimitModel.h"
#include "panels/items/SlgBagPropNew.h"
#include "ui/helpers/NumberFormatUtils.h"
#include "ui/helpers/TimeHelper.h"
#include "world/popup/CellFigures.h"

namespace velmora {
namespace {

std::string Amount(int amount) { return NumberFormatUtils::FormatNum(static_cast<float>(amount)); }

// Both panels of a resource cell show it alike; each passes its own view.
template <class View>
void ShowResource(const View& view, const DRCollectionyard& resource) {
  Utility::SetSprite(view.ResourceIcon, AssetUtility::GetSlgPropIconAsset(resource.Icon));
  view.ResourceType->SetText(resource.Name);
  view.ResourceLevel->SetText(Localize("SlgBuildingNameGrade", resource.Level));
}

}  // namespace

void GridDetailResourceInfo::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  const Param& param = *SetupWith<Param>(userData);
  const auto resource = TableMgr::FindDataRow<DRCollectionyard>(param.m_TableId);
  // A pooled panel would otherwise show the last cell.
  Object()->SetActive(static_cast<bool>(resource));
  if (!resource) return;
  ShowResource(m_View, *resource);
  m_View.ResourceText->SetText(Amount(param.m_Last));
  // The warning shows only below the required level: group 4 against limit 5 shows it, group 5
  // does not. OnClickCollect refuses a march by the same comparison.
  m_View.IsMatchText.Object()->SetActive(ModelManager::Get<CollegeTech>().CurResearchGroup < resource->LimitLevel);
  m_View.IsMatchText->SetText(Localize("message1122", resource->LimitLevel));
}

void GridDetailMonsterInfo::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  const auto monster = TableMgr::FindDataRow<DRMonsterslg>(SetupWith<Param>(userData)->m_TableId);
  Object()->SetActive(static_cast<bool>(monster));
  if (!monster) return;
  Utility::SetSprite(m_View.MonsterIcon, AssetUtility::GetSlgMonsterIconAsset(monster->Icon));
  m_View.MonsterName->SetText(monster->Name);
  m_View.MonsterLv->SetText(Localize("SlgBuildingNameGrade", monster->Level));
  m_View.Condition->SetText(ActionCostText(monster->Action, "#432B27"));

  const auto& progress = ModelManager::Get<UserKillMonsterLimitModel>();
  // One answer picks both the tip and the drop list, so the two cannot disagree.
  const bool isFirstKill = progress.IsFirstKill(monster->BattleGroup, monster->BattleOrder);
  m_View.TipText->SetText(Localize(isFirstKill ? "MonsterFirstKill1" : "DropExplain"));
  std::vector<SlgBagPropNew::Param> drops;
  for (const int id : isFirstKill ? monster->FirstDropIcon : monster->DropIcon) drops.push_back({.Id = id});
  SlgBagPropNew::Fill(WhileInUse(), m_View.DroppableLayout.Object(), drops);

  const auto limit = progress.GetLimitTheChallengeText(monster->Id);
  m_View.LimitTheChallengeText.Object()->SetActive(limit.VerificationFailed);
  m_View.LimitTheChallengeText->SetText(limit.ReasonStr);
}

void GridDetailCollecterInfo::Init() {
  m_View.Bind(RC());
  // Only the timer used for the player's own fleet gets this prefix.
  m_View.ResourceProce.Get<CommonTimer>()->SetTimerFrontStr(Localize("CollectRemainTime") + " ");
}

void GridDetailCollecterInfo::Setup(const UserData& userData) {
  UIEntityBase::Setup(userData);
  // A copy is kept, since the timer callbacks read it after Setup has returned and HideProgress
  // takes the close action out of it.
  m_param = *SetupWith<Param>(userData);
  if (const auto resource = TableMgr::FindDataRow<DRCollectionyard>(m_param.m_TableId)) ShowResource(m_View, *resource);
  m_View.ResourceLast->SetText(Amount(m_param.m_Last));
  ShowCollector();
  // This comes last because it can end in HideProgress, and so in the close action, when the
  // player's own collection is already over.
  StartTimer();
}

void GridDetailCollecterInfo::ShowCollector() {
  const SquareArmyInfo::Parameters& collector = m_param.m_Army;
  if (const auto head = TableMgr::FindDataRow<DRLordhead>(collector.PlayerIcon)) {
    Utility::SetSprite(m_View.PlayerIcon, AssetUtility::GetSlgLordHeadAsset(head->Picture));
  }
  m_View.PlayerName->SetText(Shown(collector.PlayerName));
  m_View.PlayerForce->SetText(Format("{0:N0}", collector.PlayerForce));
  m_View.PlayerLeague->SetText(collector.LeagueName.Empty() ? Localize("LeagueCreateTab_31")
                                                            : Shown(collector.LeagueName));
}

void GridDetailCollecterInfo::StartTimer() {
  const SquareArmyInfo::Parameters& collector = m_param.m_Army;
  // Another player's timer shows nothing; it only makes the amount fall.
  m_Timer = (collector.OwnArmy ? m_View.ResourceProce : m_View.ResourceDetail).Get<CommonTimer>();
  m_View.TimeDes->Object().SetActive(collector.OwnArmy);
  // The cleanup holds its own copies of the handles instead of reading the members, so it stops
  // the timer chosen here even if a later Setup has picked the other one.
  WhileInUse().Defer([timer = m_Timer, display = m_View.TimeDes] {
    if (timer) timer->StopTimer();
    if (display) display->StopSwitch();
  });

  m_uNeedTime = SecondsBetween(collector.StartTime, collector.EndTime);
  // With no positive span no timer is started; for the player's own fleet UpdateResourceLast then
  // takes the remaining time as 0 and hides the progress.
  if (m_uNeedTime > 0) {
    // The client's clock may lie outside the span. For a 600-second collection, 50 seconds past
    // the end gives -50, which becomes 0.
    const float left = std::clamp(SecondsBetween(TimeHelper::ClientTicks(), collector.EndTime), 0.0f, m_uNeedTime);
    m_Timer->StartTimer(left, m_uNeedTime, 1, {this, &GridDetailCollecterInfo::UpdateResourceLast});
    m_Timer->OnFinish = Action(this, &GridDetailCollecterInfo::HideProgress);
  }
  if (!collector.OwnArmy) return;
  m_View.TimeDes->StartSwitch();
  // Fills the figures at once instead of leaving them until the first tick.
  UpdateResourceLast();
}

void GridDetailCollecterInfo::UpdateResourceLast() {
  if (m_param.m_ArmyWeight == 0 || m_param.m_Last == 0) return;
  const int remaining = m_uNeedTime > 0 ? m_Timer->RemainingTime() : 0;
  if (remaining == 0) return HideProgress();
  // With weight 1000, 800 on the cell and 150 of 600 seconds left, 600 is collected: the cell
  // shows 200 and the progress reads 600 of 800.
  const int collected = CollectedAmount(m_param, static_cast<float>(remaining), m_uNeedTime);
  const int load = std::min(m_param.m_ArmyWeight, m_param.m_Last);
  m_View.ResourceLast->SetText(Amount(m_param.m_Last - collected));
  m_View.CanCarryNum->SetText(Localize("CollectionProgress", Amount(collected), Amount(load)));
  m_View.TimeInfo->SetText(m_Timer->GetComponent<Text>()->GetMarkup());
}

void GridDetailCollecterInfo::HideProgress() {
  m_View.TimeDes->StopSwitch();
  m_View.TimeDes->Object().SetActive(false);
  // The last tick and the timer's finish can both lead here, so the action is moved out before it
  // is called and runs once. The local copy also stays whole if closing resets this panel.
  if (const Action close = std::exchange(m_param.CloseAction, {})) close();
}

}  // namespace velmora
