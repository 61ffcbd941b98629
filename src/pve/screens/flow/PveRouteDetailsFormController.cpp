/*
 * Shows the player what would be left behind or settled on leaving a run, then acts on the choice.
 * OnOpen copies the parameters into m_Param, and the Set and Show methods fill the panel from them
 * and from the models. The count-downs are first gathered in m_RouteDetails, which the row list
 * then reads through FillRouteDetail. Each row runs a timer of its own and reports its end through
 * OnEnded, which lowers m_RowsCounting. The buttons lead to leaving for now, to the confirmation
 * box and from there to settlement, or simply back, and OnClearRouteDetailsUI does the tidying.
 */
#include "pve/screens/flow/PveRouteDetailsFormController.h"

#include "base/Containers.h"
#include "base/Format.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/CLientCoreModelManager.h"
#include "core/framework/ClientCoreTimeHelper.h"
#include "core/services/localization/Localize.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "core/world/model/UserArmyQueue.h"
#include "data/TableMgr.h"
#include "data/rows/DRInstance.h"
#include "data/rows/DRMainlord.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/Pve.h"
#include "dungeon/run/PveData.h"
#include "dungeon/run/SinglePve.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "models/ModelManager.h"
#include "models/city/ProduceSoldierModel.h"
#include "models/city/UserSoldier.h"
#include "models/player/UserInfo.h"
#include "models/pve/PveModel.h"
#include "models/research/CollegeTech.h"
#include "pve/screens/common/EntityClientHelper.h"
#include "pve/screens/common/ViewElements.h"
#include "ui/UIExtension.h"
#include "ui/effects/EffGameObjectHelper.h"
#include "ui/ids/pve/screens/Flow.h"

namespace velmora {
namespace {

using Self = PveRouteDetailsFormController;

// Seconds of a wait that the player's level finishes for free.
int FreeSeconds() {
  // A level without a row gives 0, and then no row turns free: RefreshTime has already ended those
  // below 2 seconds, and anything longer is above 0.
  const auto lord = TableMgr::GetDataRow<DRMainlord>(ModelManager::Get<UserInfo>().UserLevel);
  return lord ? lord->FreeAcceleration : 0;
}

}  // namespace

// A row

void Self::RouteDetailItem::SetInfo(const ShownText& name, float timeLeft, float totalTime, RouteDetailType routeType) {
  m_Type = routeType;
  Utility::SetSprite(m_View.Icon, AssetUtility::GetPveIcons(IconPath(routeType)));
  m_View.TitleTxt->SetText(name);
  // These three lines undo what RefreshTime switches on near the end, so a row that is filled
  // again starts with the ordinary bar and no free mark.
  m_View.CostFreeIcon->SetActive(false);
  m_View.ProgressFree_Img->Object().SetActive(false);
  m_View.ProgressImage_Img->Object().SetActive(true);
  m_Timer = m_View.DownTime_Txt.Get<CommonTimer>();
  m_Timer->Bar = m_View.ProgressImage_Img.Get<ProgressBar>();
  m_Timer->StartTimer(timeLeft, totalTime, 1, {this, &RouteDetailItem::RefreshTime});
  // Stops a timer that still counts when the row leaves the screen. After ClearObj the handle is
  // already empty, and this does nothing.
  WhileShown().Defer([this] {
    if (m_Timer) m_Timer->StopTimer();
    m_Timer = nullptr;
  });
}

// The result is only the icon's name, which SetInfo turns into a path. BuildSoldier has no case of
// its own and shares the default with None.
std::string Self::RouteDetailItem::IconPath(RouteDetailType routeType) {
  switch (routeType) {
    case RouteDetailType::Treatment: return "Slg_Treatment";
    case RouteDetailType::Research: return "Slg_Research";
    case RouteDetailType::Army: return "Slg_Army";
    default: return "Slg_BuildSoldier";
  }
}

// The timer calls this before it writes its text, so the seconds that it shows are those before this tick.
void Self::RouteDetailItem::RefreshTime() {
  if (!m_Timer) return;
  const int remaining = m_Timer->RemainingTime();
  // The row ends while the timer still reads 1, because that second is over with this tick.
  if (remaining < 2) return ClearObj();
  // With 300 free seconds, a wait at 301 keeps the ordinary bar and one at 300 goes on to the free
  // look. Marching armies stop at the next check, however little is left.
  if (remaining > FreeSeconds()) return m_View.CostFreeIcon->SetActive(false);
  if (m_Type == RouteDetailType::Army) return m_View.CostFreeIcon->SetActive(false);
  m_View.CostFreeIcon->SetActive(true);
  m_View.ProgressFree_Img->Object().SetActive(true);
  m_View.ProgressImage_Img->Object().SetActive(false);
  // The timer draws on whichever bar it holds, so it has to be handed the free one as well;
  // otherwise it would go on moving the bar that was just hidden.
  m_Timer->Bar = m_View.ProgressFree_Img.Get<ProgressBar>();
}

// A row whose count-down has ended goes from the panel at once.
void Self::RouteDetailItem::ClearObj() {
  // Noted before the timer is dropped, so that OnEnded is called once for a count-down. A second
  // call finds no timer and stays silent, which keeps the form's count of running rows right.
  const bool wasCounting = static_cast<bool>(m_Timer);
  if (m_Timer) m_Timer->StopTimer();
  m_Timer = nullptr;
  Object()->SetActive(false);
  if (wasCounting && OnEnded) OnEnded();
}

// The form

void Self::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_SpoilsInfo.SetTemplate(m_View.SpoilsItem.Object());
  m_RouteDetailItemList.Bind(m_View.Content.Object(), m_View.RouteDetailItem.Object(), {this, &Self::FillRouteDetail});
  m_View.Bg->OnClick.Add(this, &Self::CloseRouteDetailsUI);
  m_View.Close_Btn->OnClick.Add(this, &Self::CloseRouteDetailsUI);
  // The names mislead here: Cancel ends the voyage, by way of the confirmation box, while Confirm
  // leaves it for now. LeaveCancel and LeaveConfirm belong to that box.
  m_View.Cancel->OnClick.Add(this, &Self::OnEnd);
  m_View.Confirm->OnClick.Add(this, &Self::OnTemporarily);
  m_View.LeaveCancel->OnClick.Add(this, [this] {
    m_View.LeavingMaze.Object()->SetActive(false);
    ShowGuidePointer(true);
  });
  m_View.LeaveConfirm->OnClick.Add(this, &Self::OnLeaveConfirm);
}

void Self::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto param = OpenedWith<Parameters>(userData);
  if (!param) return Close();
  // The copy keeps the run at hand for the buttons, which are pressed long after userData was
  // passed in.
  m_Param = *param;
  m_InstanceId = m_Param.InstanceId;
  // The box and the guide start hidden at each opening, whatever the last one left showing.
  m_View.LeavingMaze.Object()->SetActive(false);
  m_View.Guide.Object()->SetActive(false);

  const auto& model = ModelManager::Get<PveModel>();
  // Leaving for now is offered only outside dark rooms, novice runs and daily instances; in those
  // the button is hidden, and ending the run or staying remains.
  const bool canLeaveForNow = !m_Param.IsDarkRoom && !model.IsNovicePve() &&
                              !PveModel::IsInstanceType(m_InstanceId, pve::PveInstanceModeType::Daily);
  m_View.Confirm.Object()->SetActive(canLeaveForNow);

  SetRouteDetailInfo();
  SetSpoilsInfo();
  ShowEstimate();
  // The finger goes on from the guidance's own, and only then: a voyage left before the guidance, or long after it,
  // is no lesson.
  if (m_InstanceId == kGuidedDungeonId && m_Param.IsGuide) ShowGuide();
}

void Self::OnClose(const UserData& userData) {
  OnClearRouteDetailsUI();
  UGuiFormController::OnClose(userData);
}

// Rows appear in the order in which they are gathered: training, treatment, armies, research.
// Nothing is drawn until the list is shown at the end.
void Self::SetRouteDetailInfo() {
  m_View.RouteDetailDesc.Object()->SetActive(false);
  m_RouteDetails.clear();
  if (const auto training = ModelManager::Get<ProduceSoldierModel>().GetCurProduceInfo()) {
    OnShowRouteDetailInfo(Localize("DungeonText147"), static_cast<float>(training->RemainSecond()),
                          static_cast<float>(training->TotalSecond), RouteDetailType::BuildSoldier);
  }
  if (const auto& cure = ModelManager::Get<UserSoldier>().Cure; cure.IsProcessing()) {
    // To the tick: whole seconds here would lose a second of the count the moment the clock moves on.
    const double left = static_cast<double>(cure.EndTick - ClientCoreTimeHelper::ClientTicks()) / kTicksPerSecond;
    // An end that already lies in the past gives a negative rest, which is raised to 0. With one
    // and a half seconds to go, 1.5 is passed on and not 1.
    OnShowRouteDetailInfo(Localize("DungeonText148"), static_cast<float>(std::max(left, 0.0)),
                          static_cast<float>(ClientCoreTimeHelper::ToSeconds(cure.TotalTime)),
                          RouteDetailType::Treatment);
  }
  if (const auto armies = CLientCoreModelManager::Get<UserArmyQueue>()) {
    for (const auto& army : armies->GetArmies()) {
      // An idle army has nothing to count down and gets no row.
      if (army.State == UserArmyQueue::ArmyState::Idle) continue;
      OnShowRouteDetailInfo(Localize("DungeonText150"), army.TimeLeft(), army.TotalTime(), RouteDetailType::Army);
    }
  }
  for (const auto& research : ModelManager::Get<CollegeTech>().UpgradeQueue()) {
    const int left = research.GetRemainedTime();
    // Finished research may still stand in the queue and is passed over. One with a single second
    // left gets a row, which goes as soon as RefreshTime reads less than 2.
    if (left < 1) continue;
    OnShowRouteDetailInfo(Localize("DungeonText149"), static_cast<float>(left), static_cast<float>(research.TotalTime),
                          RouteDetailType::Research);
  }
  // Set before Show, because filling the rows starts their timers, and each end that they report
  // is taken off this number.
  m_RowsCounting = CountOf(m_RouteDetails);
  m_RouteDetailItemList.Show(m_RowsCounting);
  if (m_RouteDetails.empty()) m_View.RouteDetailDesc.Object()->SetActive(true);
}

// Once the last count-down has gone, the panel says that nothing runs at home, as a new opening would.
void Self::OnRouteDetailEnded() {
  // With three rows the count goes 3, 2, 1, 0, and the note appears at the third end only. This
  // relies on each row reporting once, as ClearObj sees to.
  if (--m_RowsCounting == 0) m_View.RouteDetailDesc.Object()->SetActive(true);
}

// Despite its name this shows nothing; it only adds an entry, whose place in the vector becomes
// the row's index.
void Self::OnShowRouteDetailInfo(const ShownText& name, float timeLeft, float totalTime, RouteDetailType routeType) {
  m_RouteDetails.push_back({.name = name, .timeLeft = timeLeft, .totalTime = totalTime, .type = routeType});
}

void Self::FillRouteDetail(RouteDetailItem& row, int index) {
  const RouteDetail& detail = m_RouteDetails.at(index);
  // OnEnded is set before SetInfo, which starts the timer, so no end can come before there is
  // someone to hear it.
  row.OnEnded = {this, &Self::OnRouteDetailEnded};
  row.SetInfo(detail.name, detail.timeLeft, detail.totalTime, detail.type);
}

void Self::SetSpoilsInfo() {
  const auto run = m_Param.pve;
  if (!run) return;
  const OrderedMap<int, int> spoils = EntityClientHelper::GetSpoilsItemsTmp(*run);
  // The note stands in for the list and shows only when the run has brought no spoils.
  m_View.SpoilDesc.Object()->SetActive(spoils.empty());
  m_SpoilsInfo.SetSpoilsItemInfo(spoils, m_View.SpoilContent.Object());
}

void Self::ShowEstimate() {
  const auto row = pve::EntityHelper::GetEntityDefineTable<DRInstance>(m_InstanceId);
  m_View.TitleTxt->SetText(row ? row->DungeonName.Val() : "");
  const auto run = m_Param.pve;
  // Any missing link, be it the run, its data or the single run within, gives null, and both
  // figures then read 0.
  const auto single = run && run->pveData ? run->pveData->singlePve : nullptr;
  m_View.ExperienceText->SetText(Format("{0}", single ? single->GetExValue() : 0));
  m_View.CoinText->SetText(Format("{0}", single ? single->GetCoinCount : 0));
}

void Self::ShowGuide() {
  m_View.Guide.Object()->SetActive(true);
  const auto place = [this](const Ref<EffSceneObject>& pointer) {
    // The pointer is handed over through a callback, perhaps after the panel has changed, so its
    // state is checked on arrival and not when the guide is asked for.
    if (!pointer || !pointer->Target) return;
    // A pointer that arrives after the panel has gone has nothing to point at.
    if (!IsOpen()) return EffGameObjectHelper::Recycle(pointer);
    m_GuideUIObj = pointer;
    // One above the form's own depth, so the finger is drawn over the panel.
    pointer->SetSortingOrder(Depth() + 1);
    // If the confirmation box was opened before the pointer came, it starts hidden; LeaveCancel
    // shows it again.
    ShowGuidePointer(!m_View.LeavingMaze.Object()->ActiveSelf());
  };
  // In the button's middle the finger would hide its label, so it points where the button names a place beside it.
  const auto button = m_View.Cancel.Object();
  const auto beside = button->FindDescendant("FingerAt");
  EntityClientHelper::OnHandleBeginnerGuide(beside ? beside : button, {this, place}, true);
}

void Self::CloseRouteDetailsUI() { OnClearRouteDetailsUI(); }

void Self::OnEscape() {
  UGuiFormController::OnEscape();
  OnClearRouteDetailsUI();
}

// The battle screen saves the run and leaves when it hears this.
void Self::OnTemporarily() {
  EATemporarilyPart::Fire({.IsTemporarily = false});
  OnClearRouteDetailsUI();
}

void Self::OnEnd() {
  // The guided dungeon is tested before the novice check, so ending it is possible even while the
  // run counts as a novice one. Other novice runs get a message and the panel stays.
  if (m_InstanceId == kGuidedDungeonId) {
    SendSettlementEvent(true);
    return LeaveSettlement();
  }
  if (ModelManager::Get<PveModel>().IsNovicePve()) return ErrorCodeManager::ShowLocalizedMessage("DungeonText53");
  LeaveSettlement();
}

// The finger points at "End the voyage", which the confirmation covers: it would stand over the box's own buttons.
void Self::ShowGuidePointer(bool show) {
  // Before the pointer has arrived this does nothing, and the request is not lost, since ShowGuide
  // looks at the box again when it places the pointer.
  if (m_GuideUIObj && m_GuideUIObj->Target) m_GuideUIObj->Target->SetActive(show);
}

// Only opens the question; the run is not settled until OnLeaveConfirm.
void Self::LeaveSettlement() {
  ShowGuidePointer(false);
  m_View.LeavingMaze.Object()->SetActive(true);
  m_View.CardDes->SetText(Localize("DungeonText2"));
  m_View.TitleText->SetText(Localize("DungeonText1"));
}

void Self::OnLeaveConfirm() {
  // The run is taken before the panel is cleared, so the settlement does not depend on what
  // closing leaves in m_Param.
  const Handle<pve::Pve> run = m_Param.pve;
  OnClearRouteDetailsUI();
  PveSettlementBehaviorParam param;
  param.pve = run;
  param.settlementType = OpenSettlementType::ForceClose;
  UIExtension::OpenUIForm(UIFormId::PveSettlement, param);
}

void Self::SendSettlementEvent(bool isToPveBattle) {
  EAPveLeavingMaze::Fire({.leaveType = LeaveConfirmBoxType::Settlement, .isToPveBattle = isToPveBattle});
}

// Every way out comes here, the framework's close included, and a second pass finds nothing left to do.
void Self::OnClearRouteDetailsUI() {
  // The rows go before the details they were filled from.
  m_RouteDetailItemList.Clear();
  m_RouteDetails.clear();
  // Closing can lead back here through OnClose, so each step must bear being done twice.
  if (IsOpen()) Close();
  m_View.Guide.Object()->SetActive(false);
  // The field is emptied before the pointer is recycled, so a second pass cannot hand back the
  // same one again.
  if (m_GuideUIObj) EffGameObjectHelper::Recycle(std::exchange(m_GuideUIObj, nullptr));
  m_View.LeavingMaze.Object()->SetActive(false);
  m_SpoilsInfo.RemoveAllSpoilsObj();
}

}  // namespace velmora
