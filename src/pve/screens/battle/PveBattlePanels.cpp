// The forms that the battle opens over itself, each with the run's question as its parameters. While one is open the
// run waits for its answer.
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pve/core/behaviours/OpenStoreBehavior.h"
#include "pve/core/behaviours/PanelBehaviors.h"
#include "pve/core/behaviours/WaitingBehaviors.h"
#include "pve/core/rules/EntityHelper.h"
#include "pve/screens/battle/PveBattleFormController.h"
#include "pve/screens/battle/RescuePanels.h"
#include "pve/screens/common/EntityClientHelper.h"
#include "ui/UIExtension.h"

namespace velmora {
namespace {

using namespace pve;

constexpr float kReviveNoticeSeconds = 2;

PveItemBagFormOpenParam BagOf(Pve& run, PveItemBagFormOpenType type) {
  return {.heroEntity = run.GetHero().Get(), .battleBagFormOpenType = type};
}

}  // namespace

void PveBattleFormController::OnAdditiveAttBtn() {
  if (!HasRun()) return;
  auto param = MakeRef<InteractivePanelBehaviorParam>();
  param->pve = pve;
  param->openType = OpenInteractivePanelType::PveBattleBuff;
  UIExtension::OpenUIForm(UIFormId::PveInteractiveItem, PveInteractiveItemParam{.panel = param});
}

void PveBattleFormController::OpenPveItemBag() {
  if (HasRun()) UIExtension::OpenUIForm(UIFormId::PveItemBag, BagOf(*pve, PveItemBagFormOpenType::Normal));
}

void PveBattleFormController::OpenPveScrollBag() {
  if (HasRun()) UIExtension::OpenUIForm(UIFormId::PveScrollBag, Handle<Pve>(pve.Get()));
}

void PveBattleFormController::OnOpenSettlement() {
  m_IsCanEsc = true;
  m_Board->RemoveAllEntityInPve();
  PveSettlementBehaviorParam param;
  param.pve = pve;
  param.settlementType = OpenSettlementType::Clearance;
  UIExtension::OpenUIForm(UIFormId::PveSettlement, param);
}

// The run's additive bonuses travel with the run itself: the panel reads them from its data.
void PveBattleFormController::InteractivePanel(const Ref<InteractivePanelBehaviorParam>& param) {
  if (!param) return;
  if (param->openType == OpenInteractivePanelType::SeaDaughter) {
    UIExtension::OpenUIForm(UIFormId::PveInteractiveItem, PveInteractiveItemParam{.panel = param});
  } else {
    UIExtension::OpenUIForm(UIFormId::PveInteractivePanel, param);
  }
}

void PveBattleFormController::SubmitItem(const Ref<SubmitItemBehaviorParam>& param) {
  UIExtension::OpenUIForm(UIFormId::PveSubmitItemPanel, param);
}

void PveBattleFormController::OpenCollege(const Ref<OpenCollegeBehaviorParam>& param) {
  UIExtension::OpenUIForm(UIFormId::PveInteractiveItem, PveInteractiveItemParam{.college = param});
}

void PveBattleFormController::OpenStore(const Ref<OpenStoreBehaviorParam>& param) {
  UIExtension::OpenUIForm(UIFormId::PveInteractiveItem, PveInteractiveItemParam{.store = param});
}

void PveBattleFormController::OnThreeChooseOneClientEvent(const Ref<ThreeChooseOneBehaviorParam>& param) {
  UIExtension::OpenUIForm(UIFormId::PveInteractiveItem, PveInteractiveItemParam{.threeChooseOne = param});
}

// A compose asked for from the board finds the bag closed; it opens for the compose, or the run would wait for ever.
void PveBattleFormController::ComposeItem(const Ref<ComposeItemBehaviorParam>&) {
  if (!HasRun()) return;
  if (UIExtension::GetUIFormByTableId(UIFormId::PveItemBag)) {
    UIExtension::RefocusUIForm(UIFormId::PveItemBag, BagOf(*pve, PveItemBagFormOpenType::ComposeItem));
  } else {
    UIExtension::OpenUIForm(UIFormId::PveItemBag, BagOf(*pve, PveItemBagFormOpenType::ComposeItem));
  }
}

void PveBattleFormController::ComposeItemComplete(const Ref<ComposeItemBehaviorParam>& param) {
  if (!param || !UIExtension::GetUIFormByTableId(UIFormId::PveItemBag)) return;
  auto done = MakeRef<ComposeItemBehaviorParam>();
  done->composeList = param->composeList;
  done->isComposeSuccess = true;
  UIExtension::RefocusUIForm(UIFormId::PveItemBag, done);
}

void PveBattleFormController::SacrificeItem(const Ref<SacrificeItemBehaviorParam>& param) {
  UIExtension::OpenUIForm(UIFormId::PveSacrificeItemPanel, param);
}

void PveBattleFormController::SacrificeItemCompelete(const Ref<SacrificeItemBehaviorParam>& param) {
  if (UIExtension::GetUIFormByTableId(UIFormId::PveSacrificeItemPanel)) {
    UIExtension::RefocusUIForm(UIFormId::PveSacrificeItemPanel, param);
  }
}

void PveBattleFormController::OpenInlayUIForm(const OpenInlayFormUIParam& param) {
  UIExtension::OpenUIForm(UIFormId::PveInlay, param);
}

void PveBattleFormController::OpenItemBag(PveItemBagFormOpenType openType, bool justRefresh) {
  if (!HasRun()) return;
  if (UIExtension::GetUIFormByTableId(UIFormId::PveItemBag)) {
    EAPveItemBagRefresh::FireNow();
  } else if (!justRefresh) {
    UIExtension::OpenUIForm(UIFormId::PveItemBag, BagOf(*pve, openType));
  }
}

void PveBattleFormController::OnOpenSettlementUI() {
  PveSettlementBehaviorParam param;
  param.pve = pve;
  param.settlementType = OpenSettlementType::ItemClick;
  UIExtension::OpenUIForm(UIFormId::PveSettlement, param);
}

void PveBattleFormController::BattleFinish() {
  PveSettlementBehaviorParam param;
  param.pve = pve;
  param.settlementType = OpenSettlementType::DeathExit;
  UIExtension::OpenUIForm(UIFormId::PveSettlement, param);
}

// The notice that an item of the bag brought the hero back.
void PveBattleFormController::OnReviveByItemBag(int tableId) {
  m_ReviveTip->OnShowReiveTip(tableId);
  GameCore::Timer().AddTask(WhileOpen(), kReviveNoticeSeconds, false, {this, &Self::OnCloseReviveUI});
}

void PveBattleFormController::OnCloseReviveUI() { m_ReviveTip->Hide(); }

void PveBattleFormController::OnHidePerformance() { RC().Get("Performance")->SetActive(false); }

}  // namespace velmora
