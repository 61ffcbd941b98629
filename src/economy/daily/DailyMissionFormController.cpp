/*
 * Shows the daily mission in one of three states taken from DailyMissionModel: progress while it
 * is being done, a claim once the gift is ready, and a countdown after that. Update redraws the
 * text and the button from the model; it runs at opening, on EARefresh and after a gift is
 * received. One button serves both claiming and going to the PvE, and reads the state again at the
 * tap. The gift cell lives in a scope of its own, which closing ends along with the countdown.
 */
#include "economy/daily/DailyMissionFormController.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonTimer.h"
#include "data/LocalizedString.h"
#include "data/LootResult.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRDailytimer.h"
#include "engine/ui/Text.h"
#include "models/ModelManager.h"
#include "models/pve/PveModel.h"
#include "panels/items/SlgBagPropNew.h"
#include "ui/UIExtension.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/economy/Rewards.h"

namespace velmora {
namespace {

using EProgress = DailyMissionModel::ETaskProgressType;
constexpr int kDailyRefresh = 1;
constexpr int kGiftType = 2;

DailyMissionModel& Mission() { return ModelManager::Get<DailyMissionModel>(); }

}  // namespace

// The first timer row of the daily kind sets the time; with none, target stays at now and the
// result is a full day. For a refresh at 05:00:00, 03:00 gives 7200, 06:00 gives 82800, and
// exactly 05:00 gives 86400, since the moment itself already counts as passed.
int64_t DailyMissionFormController::SecondsToRefresh(DateTime now) {
  DateTime target = now;
  for (const DRDailytimer& timer : TableMgr::Rows<DRDailytimer>()) {
    if (timer.EventType != kDailyRefresh) continue;
    target = DateTime(now.Year(), now.Month(), now.Day(), timer.Hour, timer.Minute, timer.Second);
    break;
  }
  if (now >= target) target = target.AddDays(1);
  return (target.Ticks() - now.Ticks()) / kTicksPerSecond;
}

void DailyMissionFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_View.ClickBtn->OnClick.Add(this, &Self::OnClickBtnClick);
  m_View.CloseBtn->OnClick.Add(this, &Self::Close);
}

void DailyMissionFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  WhileOpen().Subscribe<EARefresh>(this, &Self::Update);
  WhileOpen().Subscribe<EAGetGift>(this, &Self::GetGift);
  InitSSR();
  Update();
}

void DailyMissionFormController::OnClose(const UserData& userData) {
  RefreshTimer()->StopTimer();
  m_WhileGiftShown.End();
  UGuiFormController::OnClose(userData);
}

void DailyMissionFormController::InitSSR() {
  // Ending the scope first keeps the form to one cell at most, and to none when there are no
  // gifts.
  m_WhileGiftShown.End();
  const auto& gifts = Mission().Gifts;
  if (gifts.empty()) return;
  const auto place = m_View.SSRGift.Object();
  SlgBagPropNew::Param cell{.Num = gifts.front().num, .Id = gifts.front().id};
  UIEntityBase::Pop<SlgBagPropNew>(m_WhileGiftShown, cell,
                                   {this, [place](SlgBagPropNew& ssr) { ssr.SetParent(place); }});
}

void DailyMissionFormController::Update() {
  currentProgress = Mission().GetProgress();
  ShowProgressText();
  ChangeGiftState();
}

void DailyMissionFormController::ShowProgressText() {
  const auto area = m_View.RefreshWaitArea.Object();
  const auto text = m_View.Progress_Text;
  // Every case sets the visibility of both objects and deals with the timer, so nothing of the
  // former state stays behind.
  switch (Mission().GetTaskProgressType()) {
    case EProgress::Finished:
      area->SetActive(true);
      text->Object().SetActive(false);
      ShowCutDownTimer();
      return;
    case EProgress::ReceiveGift:
      area->SetActive(false);
      text->Object().SetActive(true);
      text->SetText("");
      RefreshTimer()->StopTimer();
      return;
    case EProgress::Doing: {
      area->SetActive(false);
      text->Object().SetActive(true);
      RefreshTimer()->StopTimer();
      const int goal = GetIntConst(TableConst::DailyMissionGoal);
      // Progress past the goal is capped: 7 with a goal of 5 reads 5/5. The whole fraction then
      // takes the place of {0} in the raw text.
      const std::string progress = Format("{0}/{1}", std::min(Mission().GetProgress(), goal), goal);
      text->SetText(ReplaceAll(LocalizedString("DailyTaskTip9").GetRawString(), "{0}", progress));
      return;
    }
  }
}

void DailyMissionFormController::ShowCutDownTimer() {
  const int64_t seconds = SecondsToRefresh(TimeHelper::ClientDateTime());
  RefreshTimer()->StopTimer();
  // The state is asked for once, when the day turns. Asking at every tick of the count, as the form once did, sent a
  // request a second for hours while nothing could change.
  RefreshTimer()->StartTimer(static_cast<float>(seconds), 1.0f);
  RefreshTimer()->OnFinish = Action(&DailyMissionModel::GetDailyMission);
}

// Must test the same state as OnClickBtnClick, or the button would show one thing and do another.
// In the finished state the way to the PvE stays shown, and the tap still leads there.
void DailyMissionFormController::ChangeGiftState() {
  const bool canClaim = Mission().GetTaskProgressType() == EProgress::ReceiveGift;
  m_View.GoToPve.Object()->SetActive(!canClaim);
  m_View.GetGift.Object()->SetActive(canClaim);
}

void DailyMissionFormController::OnClickBtnClick() {
  if (Mission().GetTaskProgressType() == EProgress::ReceiveGift) {
    Mission().TryGetGift();
    return;
  }
  ModelManager::Get<PveModel>().QuickEnterPve(Action(this, &Self::Close));
}

void DailyMissionFormController::GetGift() {
  std::vector<LootResult> gifts;
  // Only the id and the number come from the model; the type is the same for every gift.
  for (const auto& gift : Mission().Gifts) gifts.push_back({.Id = gift.id, .Type = kGiftType, .Num = gift.num});
  UIExtension::OpenUIForm(UIFormId::ItemGet, gifts);
  Update();
}

}  // namespace velmora
