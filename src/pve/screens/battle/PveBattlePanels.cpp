// The forms that the battle opens over itself, each with the run's question as its parameters. While one is open the
// run waits for its answer.
#include "pve/screens/battle/PveBattlePanels.h"

#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "dungeon/behaviours/OpenStoreBehavior.h"
#include "dungeon/behaviours/PanelBehaviors.h"
#include "dungeon/behaviours/WaitingBehaviors.h"
#include "dungeon/rules/EntityHelper.h"
#include "dungeon/run/Pve.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "pve/screens/battle/PveBattleBoard.h"
#include "pve/screens/battle/RescuePanels.h"
#include "pve/screens/common/EntityClientHelper.h"
#include "ui/UIExtension.h"
#include "ui/ids/pve/screens/Flow.h"
#include "ui/ids/pve/screens/Npc.h"
#include "views/pve/PveBattle.h"

namespace velmora {
namespace {

using namespace pve;

constexpr float kReviveNoticeSeconds = 2;

// Dereferences the run and its hero without a test, so callers check HasRun() first.
PveItemBagFormOpenParam BagOf(Pve& run, PveItemBagFormOpenType type) {
  return {.heroEntity = run.GetHero().Get(), .battleBagFormOpenType = type};
}

}  // namespace

// The stage holds references, so m_Stage.run follows the screen's own field: a run started by a
// later opening is seen here without building the panels again. The tip has no scene object until
// Init hands it one.
PveBattlePanels::PveBattlePanels(Stage stage) : m_Stage(std::move(stage)), m_ReviveTip(std::make_unique<ReviveTip>()) {}

// Defined here because the header only declares ReviveTip, and the unique_ptr needs the complete
// type to delete it.
PveBattlePanels::~PveBattlePanels() = default;

void PveBattlePanels::Init(const PveBattleView& view) { m_ReviveTip->Init(view.Revive.Object()); }

void PveBattlePanels::Reset() { m_ReviveTip->Hide(); }

// Both tests are needed: a run that could not start may exist without its data.
bool PveBattlePanels::HasRun() const { return m_Stage.run && m_Stage.run->pveData; }

void PveBattlePanels::OnAdditiveAttBtn() {
  if (!HasRun()) return;
  // No event of the run brings this question, so its parameter is built here. It then travels in
  // the same panel field that InteractivePanel uses for SeaDaughter.
  auto param = MakeRef<InteractivePanelBehaviorParam>();
  param->pve = m_Stage.run;
  param->openType = OpenInteractivePanelType::PveBattleBuff;
  UIExtension::OpenUIForm(UIFormId::PveInteractiveItem, PveInteractiveItemParam{.panel = param});
}

void PveBattlePanels::OpenPveItemBag() {
  if (HasRun()) UIExtension::OpenUIForm(UIFormId::PveItemBag, BagOf(*m_Stage.run, PveItemBagFormOpenType::Normal));
}

void PveBattlePanels::OpenPveScrollBag() {
  if (HasRun()) UIExtension::OpenUIForm(UIFormId::PveScrollBag, Handle<Pve>(m_Stage.run.Get()));
}

// One of three ways into the settlement form, told apart by settlementType: Clearance here,
// ItemClick in OnOpenSettlementUI and DeathExit in BattleFinish. Only this one empties the board
// first; the other two leave the cards standing under the form.
void PveBattlePanels::OnOpenSettlement() {
  m_Stage.board.RemoveAllEntityInPve();
  PveSettlementBehaviorParam param;
  param.pve = m_Stage.run;
  param.settlementType = OpenSettlementType::Clearance;
  UIExtension::OpenUIForm(UIFormId::PveSettlement, param);
}

// The run's additive bonuses travel with the run itself: the panel reads them from its data.
void PveBattlePanels::InteractivePanel(const Ref<InteractivePanelBehaviorParam>& param) {
  if (!param) return;
  // SeaDaughter shares the item form, which takes the parameter wrapped in
  // PveInteractiveItemParam. The other types go to the interactive panel, which takes it bare, so
  // a new type must be matched with the form that expects its wrapping.
  if (param->openType == OpenInteractivePanelType::SeaDaughter) {
    UIExtension::OpenUIForm(UIFormId::PveInteractiveItem, PveInteractiveItemParam{.panel = param});
  } else {
    UIExtension::OpenUIForm(UIFormId::PveInteractivePanel, param);
  }
}

void PveBattlePanels::SubmitItem(const Ref<SubmitItemBehaviorParam>& param) {
  UIExtension::OpenUIForm(UIFormId::PveSubmitItemPanel, param);
}

// The PveInteractiveItem form serves several questions, and each caller fills exactly one field of
// its parameter: college here, store, threeChooseOne or panel elsewhere.
void PveBattlePanels::OpenCollege(const Ref<OpenCollegeBehaviorParam>& param) {
  UIExtension::OpenUIForm(UIFormId::PveInteractiveItem, PveInteractiveItemParam{.college = param});
}

void PveBattlePanels::OpenStore(const Ref<OpenStoreBehaviorParam>& param) {
  UIExtension::OpenUIForm(UIFormId::PveInteractiveItem, PveInteractiveItemParam{.store = param});
}

void PveBattlePanels::OnThreeChooseOneClientEvent(const Ref<ThreeChooseOneBehaviorParam>& param) {
  UIExtension::OpenUIForm(UIFormId::PveInteractiveItem, PveInteractiveItemParam{.threeChooseOne = param});
}

// A compose asked for from the board finds the bag closed; it opens for the compose, or the run would wait for ever.
void PveBattlePanels::ComposeItem(const Ref<ComposeItemBehaviorParam>&) {
  if (!HasRun()) return;
  // A bag that is already open is switched to composing by a refocus instead of being opened a
  // second time.
  if (UIExtension::GetUIFormByTableId(UIFormId::PveItemBag)) {
    UIExtension::RefocusUIForm(UIFormId::PveItemBag, BagOf(*m_Stage.run, PveItemBagFormOpenType::ComposeItem));
  } else {
    UIExtension::OpenUIForm(UIFormId::PveItemBag, BagOf(*m_Stage.run, PveItemBagFormOpenType::ComposeItem));
  }
}

void PveBattlePanels::ComposeItemComplete(const Ref<ComposeItemBehaviorParam>& param) {
  // The result matters only to an open bag. If the player has closed it, the event is dropped and
  // no form is opened for it.
  if (!param || !UIExtension::GetUIFormByTableId(UIFormId::PveItemBag)) return;
  // A new parameter carries the list and the success flag, so the one that came with the event is
  // left unchanged. The bag's refocus therefore has to cope with two types: this one and the
  // PveItemBagFormOpenParam sent by ComposeItem.
  auto done = MakeRef<ComposeItemBehaviorParam>();
  done->composeList = param->composeList;
  done->isComposeSuccess = true;
  UIExtension::RefocusUIForm(UIFormId::PveItemBag, done);
}

void PveBattlePanels::SacrificeItem(const Ref<SacrificeItemBehaviorParam>& param) {
  UIExtension::OpenUIForm(UIFormId::PveSacrificeItemPanel, param);
}

void PveBattlePanels::SacrificeItemCompelete(const Ref<SacrificeItemBehaviorParam>& param) {
  // Refocuses the panel opened by SacrificeItem; once that is closed, the completion is ignored.
  if (UIExtension::GetUIFormByTableId(UIFormId::PveSacrificeItemPanel)) {
    UIExtension::RefocusUIForm(UIFormId::PveSacrificeItemPanel, param);
  }
}

void PveBattlePanels::OnOpenInlay(const Ref<OpenInlayUIFormBehaviorParam>& request) {
  if (!request) return;
  OpenInlayFormUIParam param;
  param.SetPve(m_Stage.run);
  param.SetOpenUIFromBag(false);
  param.SetItemSerialId(request->itemSerialId);
  UIExtension::OpenUIForm(UIFormId::PveInlay, param);
}

// The id comes from the run as a plain int and is cast without a range check, so it has to be a
// valid FormId value.
void PveBattlePanels::CloseForm(int formId) { UIExtension::CloseUIForm(static_cast<FormId>(formId)); }

// No panel is shown for a talk: the run hears at once that it is over.
void PveBattlePanels::OnTalkPanel() {
  if (m_Stage.run) m_Stage.run->FireEvent(TalkPanelFinishClientEvent());
}

// An open bag is told to refresh and keeps its present mode, since openType is not used then. A
// closed bag is opened in openType, unless justRefresh is set, in which case nothing happens.
void PveBattlePanels::OpenItemBag(PveItemBagFormOpenType openType, bool justRefresh) {
  if (!HasRun()) return;
  if (UIExtension::GetUIFormByTableId(UIFormId::PveItemBag)) {
    EAPveItemBagRefresh::FireNow();
  } else if (!justRefresh) {
    UIExtension::OpenUIForm(UIFormId::PveItemBag, BagOf(*m_Stage.run, openType));
  }
}

void PveBattlePanels::OnOpenSettlementUI() {
  PveSettlementBehaviorParam param;
  param.pve = m_Stage.run;
  param.settlementType = OpenSettlementType::ItemClick;
  UIExtension::OpenUIForm(UIFormId::PveSettlement, param);
}

void PveBattlePanels::BattleFinish() {
  PveSettlementBehaviorParam param;
  param.pve = m_Stage.run;
  param.settlementType = OpenSettlementType::DeathExit;
  UIExtension::OpenUIForm(UIFormId::PveSettlement, param);
}

// The notice that an item of the bag brought the hero back.
void PveBattlePanels::OnReviveByItemBag(int tableId) {
  m_ReviveTip->OnShowReiveTip(tableId);
  // The notice hides itself after two seconds. The task is bound to the screen's whileOpen scope,
  // and Reset hides the tip as well at a new opening.
  GameCore::Timer().AddTask(m_Stage.whileOpen, kReviveNoticeSeconds, false, {this, &Self::OnCloseReviveUI});
}

void PveBattlePanels::OnCloseReviveUI() { m_ReviveTip->Hide(); }

}  // namespace velmora
