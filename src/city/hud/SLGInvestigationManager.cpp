/*
 * Shows what is heading for the city on a button that slides in, carries a count and glows red or
 * green. Each EAWarning rebuilds the list of entries from the models and derives count, glow and
 * place from it. Entries still too far off to warn about schedule a refresh for the moment they
 * come near. Red and green are mapped from the march table by WarningOf. RemoveEvent has to be
 * called when the screen is released, to stop listeners and timers.
 */
#include "city/hud/SLGInvestigationManager.h"

#include <algorithm>

#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/widgets/CommonButton.h"
#include "data/TableConst.h"
#include "data/TableMgr.h"
#include "data/rows/DRMarchinfo.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "messages/Common.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/world/MonsterCharge.h"
#include "panels/params/InvestigationDialogType.h"
#include "panels/reddots/RedDotController.h"
#include "ui/UIExtension.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/social/Reports.h"
#include "views/city/SLGMain.h"

namespace velmora {
namespace {

using EWarning = SLGInvestigationManager::EWarning;
using Msg::EMarchCommand;

constexpr auto kBadge = Msg::ERedDotId::InvReportNode;
// Lies 300 units left of the button's own place: a button at x 40 waits at x -260.
constexpr Vector3 kHiddenOffset{-300, 0, 0};
constexpr float kSlideSeconds = 0.3f;
constexpr float kPulseSeconds = 1;

// A missing row or another effect name gives Idel, so such a march counts in the badge but does
// not glow.
EWarning WarningOf(EMarchCommand command) {
  const auto row = TableMgr::GetDataRow<DRMarchinfo>(static_cast<int>(command));
  if (row && row->EarlyWarningEffect == "EFF_tishi_hong") return EWarning::Red;
  if (row && row->EarlyWarningEffect == "EFF_tishi_lu") return EWarning::Green;
  return EWarning::Idel;
}

}  // namespace

SLGInvestigationManager::SLGInvestigationManager(const SLGMainView& hud) {
  const auto& keys = hud.InvestigationReport_Button.Keys;
  m_RedGlow = keys.EFF_tishi_hong.Object();
  m_GreenGlow = keys.EFF_tishi_lv.Object();
  m_InvestigationReport_Button = keys.InvestigationReport_Button.Object();
  // The HUD has only just been built and not laid out yet: until it is, the button stands at its box's corner, and
  // taking that for its place would slide it in half off the screen.
  RectTransform::Of(*m_InvestigationReport_Button)->UpdateLayout();
  m_InvReportBtnPos = m_InvestigationReport_Button->LocalPosition();
  // Starts hidden whatever is under way; OnEAWarning slides it in when there are entries.
  m_InvestigationReport_Button->SetLocalPosition(m_InvReportBtnPos + kHiddenOffset);
  m_InvestigationReport_Button->GetComponent<CommonButton>()->OnClick.Add(&BtnInvReportClick);

  RedDotController::Instance().BindUI(m_WhileListening, kBadge, keys.InvestigationRedDot.Object());
  m_WhileListening.Subscribe<EAWarning>(this, &SLGInvestigationManager::OnEAWarning);
  UpdateView(GetInvCtrlReport().size());
}

void SLGInvestigationManager::BtnInvReportClick() {
  UIExtension::OpenUIForm(UIFormId::InvestigationReport, InvestigationDialogType::Warninig);
}

void SLGInvestigationManager::RemoveEvent() {
  // Both scopes matter: without the second, refreshes already scheduled would outlast the
  // listeners.
  m_WhileListening.End();
  m_RefreshClock.End();
}

std::vector<InvItemReportData> SLGInvestigationManager::GetInvCtrlReport() {
  std::vector<InvItemReportData> entries;
  for (const auto& [id, pirates] : ModelManager::Get<MonsterCharge>().GetInvItemReportData()) {
    // The pirates get their action type here so that WarningOf can look them up in the march table
    // like any march.
    entries.emplace_back(pirates).ActionType = EMarchCommand::MonsterCharge;
  }
  for (const auto& [id, march] : ModelManager::Get<InvestigationReportModel>().GetInvQueue()) {
    const bool joinsRally =
        march.ActionType == EMarchCommand::Assemble2Gank || march.ActionType == EMarchCommand::Assemble2Farm;
    if (!joinsRally) entries.push_back(march);
  }
  return entries;
}

void SLGInvestigationManager::UpdateView(size_t entryCount) {
  RedDotController::Instance().SetRedDotNumLocal(kBadge, static_cast<int>(entryCount));
}

void SLGInvestigationManager::OnEAWarning() {
  const auto entries = GetInvCtrlReport();
  UpdateView(entries.size());
  // Drops the refreshes of the previous evaluation, since the loop below schedules them anew from
  // the current list. Otherwise each event would add another set.
  m_RefreshClock.End();

  const float window = GetFloatConst(TableConst::MarchWarningSeconds);
  EWarning warning = EWarning::Idel;
  for (const auto& entry : entries) {
    // The difference is taken in ticks before the division turns it into seconds. An entry whose
    // time has passed gives a negative number and so still counts as near.
    const float secondsLeft = static_cast<float>(entry.EndTime - TimeHelper::ClientTicks()) / kTicksPerSecond;
    if (secondsLeft < window) {
      // Relies on the order of the enum: one red entry among green ones gives Red.
      warning = std::max(warning, WarningOf(entry.ActionType));
    } else {
      // Wakes up just as the entry enters the window. With a window of 60 seconds and 90 left, the
      // refresh comes in 30.
      AddRefreshTask(secondsLeft - window);
    }
  }
  // Skipped when nothing changed, so a steady warning keeps pulsing without a restart.
  if (warning != warningState) ShowWarning(warning);

  const Vector3 place = entries.empty() ? m_InvReportBtnPos + kHiddenOffset : m_InvReportBtnPos;
  // A slide still under way would pull the button towards its old goal, so it is stopped first.
  m_Slide.Kill();
  m_Slide = Tweens::LocalMove(m_InvestigationReport_Button, place, kSlideSeconds).SetEase(Ease::InOutBack);
}

void SLGInvestigationManager::AddRefreshTask(float delay) {
  // A lambda has an identity of its own, so one entry's task does not replace another's.
  GameCore::Timer().AddTask(m_RefreshClock, delay, false, {this, [] { Refresh(); }});
}

void SLGInvestigationManager::ShowWarning(EWarning warning) {
  warningState = warning;
  m_RedGlow->SetActive(warning == EWarning::Red);
  m_GreenGlow->SetActive(warning == EWarning::Green);
  // The old pulse loops forever and must be stopped even when the new state is Idel.
  m_WarninigEffect.Kill();
  if (warning == EWarning::Idel) return;
  const auto& glow = warning == EWarning::Red ? m_RedGlow : m_GreenGlow;
  // A stopped pulse can leave the glow half lit. From 0 the fade rises for one second and falls
  // for the next, so a full beat takes two.
  glow->GetComponent<CanvasGroup>()->SetAlpha(0);
  m_WarninigEffect = Tweens::Fade(glow, 1, kPulseSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
}

}  // namespace velmora
