// The battle screen's life: what it holds, how a run is started or resumed, the tick and the ways out.
#include "pve/screens/battle/PveBattleFormController.h"

#include "base/Format.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/services/objects/SpriteUtility.h"
#include "core/widgets/CommonButton.h"
#include "data/rows/DRInstance.h"
#include "data/rows/DRMainhero.h"
#include "dungeon/rules/EntityHelper.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ErrorCodeManager.h"
#include "models/ModelManager.h"
#include "models/pve/PveModel.h"
#include "panels/HudEvents.h"
#include "panels/effects/PvePopTips.h"
#include "pve/screens/battle/BubbleDriving.h"
#include "pve/screens/battle/HeroPanels.h"
#include "pve/screens/battle/PveBattleRescue.h"
#include "pve/screens/battle/PveBattleWiring.h"
#include "pve/screens/battle/PveClient.h"
#include "pve/screens/battle/PveDistributeItem.h"
#include "pve/screens/battle/PveProfessionSelect.h"
#include "pve/screens/battle/PveSkillCardPanel.h"
#include "pve/screens/battle/RescuePanels.h"
#include "pve/screens/common/PvePoolManager.h"
#include "ui/UIExtension.h"
#include "ui/effects/EffGameObjectHelper.h"
#include "ui/ids/pve/screens/Flow.h"

namespace velmora {
namespace {

using namespace pve;

// Escape is ignored for this long after an opening; see OnOpen and OnEscape.
constexpr float kEscapeLockSeconds = 6;
constexpr int kEffectDepthAbove = 20;

}  // namespace

PveBattleFormController::PveBattleFormController()
    : m_pveBattleHeroDebut(std::make_unique<PveBattleHeroDebut>()),
      m_PveProfessionSelect(std::make_unique<PveProfessionSelect>()),
      m_PveDistributeItem(std::make_unique<PveDistributeItem>()),
      m_CBubbleTips(std::make_unique<CBubbleTips>()) {}

PveBattleFormController::~PveBattleFormController() = default;

// Builds start parameters from the first three hero rows. The list is read by position, so the
// order of the pushes matters: form, dungeon, hero ids, summed stats, seed, then the stars at the
// end.
PveBattleFormController::Parameters PveBattleFormController::Sample() {
  constexpr int kNoLoadingForm = -1;
  constexpr int kSeed = 7;
  std::vector<int> start{kNoLoadingForm, kNoviceDungeonId};
  std::vector<int> stars;
  int blood = 0, attack = 0, intelligence = 0;
  for (const DRMainhero& hero : TableMgr::Rows<DRMainhero>()) {
    if (stars.size() == 3) break;
    start.push_back(hero.EntityId);
    stars.push_back(hero.Starid);
    // The run takes one total for the party: heroes with 100, 120 and 90 blood start it with 310.
    blood += hero.Blood;
    attack += hero.Achieve;
    intelligence += hero.Intel;
  }
  // The totals are complete only after the loop, and the stars wait in their own list because they
  // belong behind them.
  start.insert(start.end(), {blood, attack, intelligence, kSeed, 1});
  start.insert(start.end(), stars.begin(), stars.end());
  Parameters sample;
  sample.pveStartParam = WorldEvents::PveStartParam(false, 0, start);
  return sample;
}

// Builds the parts once, in order of need: a Stage that dereferences another part requires it to
// exist already. Rows and tutorial come before the board, the board before the panels, and the
// taps after all of these.
void PveBattleFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  const auto darkRoomMask = m_View.DarkRoomMask.Object();
  const auto bubbleTips = m_View.BubbleTips.Object();
  // The callbacks name m_Board, which is made further down. They look it up only when called, so
  // they must not be called before OnInit is done.
  m_Rows = std::make_unique<PveBattleRows>(PveBattleRows::Stage{
      .whileOpen = WhileOpen(),
      .run = pve,
      .cards = m_Cards.All(),
      .addCard = {this, [this](int serialId) { m_Board->AddEntity(serialId, -1, -1); }},
      .removeAllCards = {this, [this] { m_Board->RemoveAllEntityInPve(); }},
      .runButton = m_View.RunButton,
      .darkRoomMask = darkRoomMask,
      .animator = Object()->GetComponent<Animator>(),
  });
  m_Rows->Init(m_View, {m_View.Hero, m_View.Attendant[0].Object(), m_View.Attendant[1].Object()});
  darkRoomMask->SetActive(false);
  // Without a pool, Unspawn in PveBattleCards would drop a card instead of giving it back.
  m_Cards.SetPool(&PvePoolManager::GetEntityInPvePool());
  m_CBubbleTips->Init(bubbleTips, m_View.BgHandle);
  m_pveBattleHeroDebut->Init(m_View.PveBattleHeroDebut);
  m_Tutorial = std::make_unique<PveBattleTutorial>(PveBattleTutorial::Stage{
      .whileOpen = WhileOpen(),
      .run = pve,
      .cards = m_Cards.All(),
      .bubble = *m_CBubbleTips,
      .bubbleView = bubbleTips,
      .hero = m_View.Hero,
      .ally = m_View.QuorvelInBattle.Object(),
      .guide = m_View.Guide.Object(),
      .guideObj = m_View.GuideObj.Object(),
      .removeByTalk = {this, [this](const Ref<EntityInPve>& card) { m_Board->RemoveEntityDueToTalk(card); }},
      .openSettlement = {this, [this] { m_Panels->OnOpenSettlement(); }},
  });
  m_Skills = std::make_unique<PveBattleSkills>(PveBattleSkills::Stage{
      .run = pve,
      .cards = m_Cards.All(),
      .tutorial = *m_Tutorial,
      .hero = m_View.Hero,
      .slotOf = {this, [this](const OptionalPosition& slot) { return m_Board->GetEntityTransformRoot(slot); }},
      .depth = {this, [this] { return Depth(); }},
  });
  m_Skills->Init(m_View);
  // The novice handler is bound to the tutorial object itself, so the tutorial has to exist by
  // now.
  m_PveProfessionSelect->Init(m_View.ProfessionSelect, *m_pveBattleHeroDebut, *m_CBubbleTips,
                              {m_Tutorial.get(), &PveBattleTutorial::OnHandleNovicePve});
  // The effects keep references to pve and to the card map, so they follow when a new or restored
  // run is assigned and need not be built again.
  m_Effects = std::make_unique<PveBattleEffects>(
      PveBattleEffects::Stage{.whileOpen = WhileOpen(),
                              .run = pve,
                              .cards = m_Cards.All(),
                              .root = Object(),
                              .bossShown = {this, [this] { m_Board->ShowBossBubble(); }}});
  m_Effects->Init(m_View);
  m_PveDistributeItem->Init(m_View.DistributeItem.Object(), m_View.Hero);
  // The board gets m_Cards itself and can change it, while the parts above get only the read-only
  // map from All(). Board and taps need each other: the taps take the board by reference, and the
  // board reaches the taps through a callback that looks up m_Taps when a card is wired.
  m_Board = std::make_unique<PveBattleBoard>(
      PveBattleBoard::Stage{.whileOpen = WhileOpen(),
                            .run = pve,
                            .cards = m_Cards,
                            .rows = *m_Rows,
                            .tutorial = *m_Tutorial,
                            .effects = *m_Effects,
                            .bubble = *m_CBubbleTips,
                            .handOut = *m_PveDistributeItem,
                            .hero = m_View.Hero,
                            .distributeRoot = m_View.DistributeRoot.Object(),
                            .heroDebut = m_View.PveBattleHeroDebut,
                            .deathWarning = m_View.DeathWarning,
                            .runButton = m_View.RunButton,
                            .wireTaps = {this, [this](EntityInPve& card) { m_Taps->AddEntityEvent(card); }}});
  m_Panels = std::make_unique<PveBattlePanels>(
      PveBattlePanels::Stage{.whileOpen = WhileOpen(), .run = pve, .board = *m_Board});
  m_Panels->Init(m_View);
  m_Taps = std::make_unique<PveBattleTaps>(PveBattleTaps::Stage{.run = pve,
                                                                .board = *m_Board,
                                                                .panels = *m_Panels,
                                                                .skills = *m_Skills,
                                                                .rows = *m_Rows,
                                                                .tutorial = *m_Tutorial,
                                                                .purse = m_View.TopShellInfo,
                                                                .blessingsMark = m_View.AdditiveAttribute});
  m_Taps->Init(m_View);
  m_Voyage = std::make_unique<PveBattleVoyage>(PveBattleVoyage::Stage{
      .run = pve, .rows = *m_Rows, .taps = *m_Taps, .runButton = m_View.RunButton, .distance = m_View.TopLayerInfo});
  m_Save = std::make_unique<PveBattleSave>(PveBattleSave::Stage{
      .run = pve, .client = m_PveClient, .hasBoard = m_HasBoard, .close = {this, [this] { Close(); }}});
}

// Hands over plain pointers to the parts made in OnInit, so it must not be called before them.
void PveBattleFormController::WireRun(EventManager& events) {
  PveBattleWiring({.board = m_Board.get(),
                   .panels = m_Panels.get(),
                   .taps = m_Taps.get(),
                   .skills = m_Skills.get(),
                   .effects = m_Effects.get(),
                   .tutorial = m_Tutorial.get(),
                   .voyage = m_Voyage.get(),
                   .save = m_Save.get()})
      .WireRun(events);
}

// Runs at every opening, so it uses Set to assign the handlers. RunButton and RunBgButton both
// lead to the next row.
void PveBattleFormController::WireButtons() {
  m_View.Profession->OnClick.Set(m_Panels.get(), &PveBattlePanels::OpenPveHeroProfession);
  m_View.RunButton->OnClick.Set(m_Taps.get(), &PveBattleTaps::MoveToNextRow);
  m_View.RunBgButton->OnClick.Set(m_Taps.get(), &PveBattleTaps::MoveToNextRow);
  m_View.ScrollBagBtn->OnClick.Set(m_Panels.get(), &PveBattlePanels::OpenPveScrollBag);
  m_View.AdditiveAttBtn->OnClick.Set(m_Panels.get(), &PveBattlePanels::OnAdditiveAttBtn);
  m_Skills->WireButtons();
  m_View.TopBack->OnClick.Set(this, &Self::BackToCity);
}

// Subscribes and resets the board before looking at the parameters, then makes the run and either
// resumes or starts it. Every failure ends in FailToStart, which closes the form.
void PveBattleFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  WhileOpen().Subscribe<EATemporarilyPart>(this, &Self::OnSerializePveData);
  WhileOpen().Subscribe<EAAdditiveAttributeEvent>(m_Taps.get(), &PveBattleTaps::OnAdditiveAttribute);
  WhileOpen().Subscribe<EAPveLeavingMaze>(m_Tutorial.get(), &PveBattleTutorial::OnCloseGuide);
  EAShowSlgMain::Fire();
  m_Tutorial->OnOpen();
  // Stays false until the run is up, so that the back button does nothing on a form without a
  // board.
  m_HasBoard = false;
  WireButtons();
  ResetBoard();

  // The data may be missing or of another kind; then there is no run to make, and the form closes.
  const auto selected = OpenedWith<Parameters>(userData);
  if (!selected) return FailToStart("The battle opened without a run to start.");
  const WorldEvents::PveStartParam start = selected->pveStartParam;
  // Locks escape first; the timer lifts the lock after kEscapeLockSeconds and is tied to this
  // opening.
  m_IsCanEsc = false;
  GameCore::Timer().AddTask(WhileOpen(), kEscapeLockSeconds, false, {this, &Self::SetCanEsc});
  PveModel::EnterPveInstance();
  UIExtension::CloseUIForm(UIFormId::InstanceLoading);

  // For a suspended run this run and client are only temporary: RestoreSuspendedRun replaces both
  // once the save has been read.
  pve = MakeRef<Pve>();
  m_PveClient = MakeRef<PveClient>();
  // The client must know its controller before the run is given the client.
  m_PveClient->SetController(*this);
  pve->Init(*m_PveClient, start.Seed, start.UserInfoId, start.IsTemporarily);
  m_HasBoard = start.IsTemporarily ? ResumeRun() : StartNewRun(start);
  if (!m_HasBoard) FailToStart(start.IsTemporarily ? "The suspended run cannot be read." : "The run cannot start.");
}

// Takes the dungeon from the restored run and not from the start parameters, so the save must be
// read before anything else here.
bool PveBattleFormController::ResumeRun() {
  if (!RestoreSuspendedRun()) return false;
  // A captain is a novice in his first landing only, whatever the login said of him.
  ModelManager::Get<PveModel>().RunStarted(pveData().instanceZoneId);
  m_Rows->ForgetDungeonLook();
  m_Rows->ShowDungeonLook(pveData().instanceZoneId);
  ModelManager::Get<PveModel>().SetInstanceId(pveData().instanceZoneId);
  // A resumed run may already carry bonuses, so the mark depends on the saved data; a new run
  // hides it.
  m_View.AdditiveAttribute->SetActive(!pveData().AdditiveDic.empty());
  EffGameObjectHelper::SetEffectSortingOrder(Depth() + kEffectDepthAbove);
  return true;
}

// Changes nothing until the save has been read: on failure pve and m_PveClient stay as they were
// and the caller decides what follows.
bool PveBattleFormController::RestoreSuspendedRun() {
  const Ref<Pve> saved = PveBattleSave::ReadSuspended();
  if (!saved) return false;
  pve = saved;
  m_PveClient = MakeRef<PveClient>();
  m_PveClient->SetController(*this);
  // Restores with the run's own saved seed, not the one in the start parameters. The entities have
  // to be back before the row event below is fired.
  pve->RestoreEntityPve(*m_PveClient, pve->pveSeed);
  // The restore flag lets listeners tell this row from one newly entered in play.
  pve->FireEvent(StartRowClientEvent{.param = {.newRoom = true, .restore = true}});
  return true;
}

// The flag picks the direction: true reads the suspended run back in place of the current one,
// false saves the current run and leaves.
void PveBattleFormController::OnSerializePveData(const EATemporarilyPart& e) {
  if (e.IsTemporarily) {
    RestoreSuspendedRun();
  } else {
    m_Save->SuspendAndLeave();
  }
}

// The steps before StartBattle take effect even when it fails; the look, the debut and the effect
// depth follow only on success.
bool PveBattleFormController::StartNewRun(const WorldEvents::PveStartParam& start) {
  m_Tutorial->OnNewRun(start.Instance);
  ModelManager::Get<PveModel>().SetInstanceId(start.Instance);
  pveData().EnterPveCountPreDay = start.EnterPveCountPreDay;
  // The captain goes first, and the three star values follow the same order as the hero ids.
  const PveInitParam param{.instanceZoneId = start.Instance,
                           .heroIds = {start.Captain, start.FirstMate, start.SecondMate},
                           .itemIds = {},
                           .blood = start.Blood,
                           .attack = start.Attack,
                           .intelligence = start.Intelligence,
                           .layerCount = start.LayerCount,
                           .captainStar = start.CaptainStar,
                           .firstMateStar = start.FirstStar,
                           .secondMateStar = start.SecondStar};
  // On false the caller drops the run through FailToStart, so nothing done so far needs undoing
  // here.
  if (!pve->StartBattle(param)) return false;
  m_Skills->OpenStrip();
  // The debut card calls HidePveBattleHeroDebut when it ends; the profession choice or the first
  // bubbles follow from there.
  m_pveBattleHeroDebut->SetHeroCard(start.Captain, start.Blood, start.Attack, start.Intelligence,
                                    {this, &Self::HidePveBattleHeroDebut});
  m_View.AdditiveAttribute->SetActive(false);
  m_Rows->ForgetDungeonLook();
  m_Rows->ShowDungeonLook(start.Instance);
  // Only a new run forgets which bubbles were shown; ResumeRun leaves the list alone.
  BubbleDrivingHelper::ClearNoRepeatShowIds();
  // Keeps effects in front of the form: at depth 100 they are sorted at 120.
  EffGameObjectHelper::SetEffectSortingOrder(Depth() + kEffectDepthAbove);
  return true;
}

// A run that cannot be shown is not played: nothing is written or reported, and the player is back where they were.
void PveBattleFormController::FailToStart(const std::string& why) {
  Log::Error("{0}", why);
  ErrorCodeManager::ShowLocalizedMessage("PveRunUnavailable");
  // Cleared before Close, so that OnUpdate has no run to tick and closing meets none.
  pve = nullptr;
  Close();
}

// Uses the parts and the view from OnInit, and no run: it is called before one is made.
void PveBattleFormController::ResetBoard() {
  m_Rows->Reset();
  m_Skills->Reset();
  m_View.DeathWarning->SetActive(false);
  m_Effects->Reset();
  m_Panels->Reset();
  m_View.RunButton->Object().SetActive(false);
}

void PveBattleFormController::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiFormController::OnUpdate(elapseSeconds, realElapseSeconds);
  // There is no run before the first start or after a failed one.
  if (pve) pve->Update();
}

void PveBattleFormController::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
  UGuiFormController::OnDepthChanged(uiGroupDepth, depthInUIGroup);
  // The sorting order is a fixed number and does not follow the form by itself, so it is worked
  // out again at each change of depth.
  EffGameObjectHelper::SetEffectSortingOrder(Depth() + kEffectDepthAbove);
}

void PveBattleFormController::OnEscape() {
  // Both the opening lock and the tutorial can hold escape back. The TopBack button calls
  // BackToCity directly and passes neither check.
  if (m_IsCanEsc && m_Tutorial->MayEscape()) BackToCity();
}

// Does not close the battle itself but opens the route details with the run; waiting behaviour
// groups are dropped first.
void PveBattleFormController::BackToCity() {
  if (!m_HasBoard) return;
  pveData().ClearBehaviorGroups();
  UIExtension::OpenUIForm(UIFormId::PveRouteDetails,
                          PveRouteDetailsParam{.pve = pve,
                                               .IsDarkRoom = pveData().IsDarkroom,
                                               .InstanceId = ModelManager::Get<PveModel>().UserPveInstanceId,
                                               .IsGuide = m_Tutorial->PointsHome()});
}

// Has two ways on. If this dungeon offers a profession choice, the method returns early and leaves
// the debut panel up, because PveProfessionSelect was set up with it. Otherwise the panel is
// hidden, its portrait released and the waiting bubbles handled.
void PveBattleFormController::HidePveBattleHeroDebut() {
  m_Tutorial->OnDebutEnd();
  // The run is checked because this is a callback and may come when there is none.
  if (HasRun() && PveModel::IsOpenProfessionUI(pveData().instanceZoneId)) {
    auto param = std::make_shared<DrivingParam>();
    param->drivTableId = 3001;
    param->pve = pve;
    param->conditionState = ConditionState::Appear;
    param->heroObj = m_View.Hero;
    param->bubbleTip = m_CBubbleTips.get();
    BubbleDrivingHelper::HandleDrivingUI(param);
    m_PveProfessionSelect->OnShowProfession(*pve);
    return;
  }
  m_View.PveBattleHeroDebut->SetActive(false);
  m_pveBattleHeroDebut->ReleaseHeroMaskIcon();
  BubbleDrivingHelper::HandleWaitDriving();
}

// Ends what OnOpen and the run set going, since the form and its parts are kept for the next
// opening.
void PveBattleFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  m_Board->OnClose();
  EAHideSlgMain::Fire();
  m_Skills->OpenStrip();
  // Comes after the board has closed, so that whatever it gives back to the pools is cleared with
  // them.
  PvePoolManager::ClearPools();
  m_Voyage->ForgetBlessings();
  // The choice may still be open when the battle closes, and is closed here only in that case.
  if (m_View.ProfessionSelect->ActiveSelf()) m_PveProfessionSelect->CloseUIByEsc();
  PveModel::LeavePveInstance();
  m_Tutorial->OnClose();
  // The plots of this run name its cards, which the next run reuses.
  BubbleDrivingHelper::ClearTimerTask();
  // Runs after the timers are cleared, so that none of them is left to go off once the plots have
  // ended.
  BubbleDrivingHelper::EndAll();
  m_CBubbleTips->HideUI();
  m_PveDistributeItem->CloseUI();
  m_pveBattleHeroDebut->ReleaseHeroMaskIcon();
  m_Tutorial->Rescue().End();
  // From here BackToCity does nothing until another run is up.
  m_HasBoard = false;
}

}  // namespace velmora
