/*
 * Runs the main screen over the harbour, the sea and foreign ports. OnInit binds the view, builds
 * the widgets and wires the buttons once; OnOpen subscribes to events for as long as the form is
 * open, and OnRelease takes the widgets down. Touches on the background are passed on as world
 * events. Scene events come back through OnEnterCity, which stores the scene type that decides
 * what is visible. The tutorial hides the side columns and locks the top buttons, and its steps
 * are passed on to HudTutorial.
 */
#include "city/hud/SLGMainFormController.h"

#include "city/harbour/HarbourEvents.h"
#include "city/hud/CastleBuoy.h"
#include "city/hud/ChestView.h"
#include "city/hud/HarbourDragRelay.h"
#include "city/hud/HudButtons.h"
#include "city/hud/HudStatus.h"
#include "city/hud/HudTutorial.h"
#include "city/hud/SLGChapterTaskManager.h"
#include "city/hud/SLGInvestigationManager.h"
#include "city/hud/SLGMainUnlockEntranceManager.h"
#include "core/widgets/CommonButton.h"
#include "core/widgets/CommonInput.h"
#include "core/world/scene/SceneManager.h"
#include "core/world/scene/World.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "models/InitModel.h"
#include "models/ModelManager.h"
#include "models/player/UserGuide.h"
#include "panels/AutoPopupUIMgr.h"
#include "panels/currency/CurrencyComponent.h"
#include "panels/effects/GiftManager.h"
#include "panels/guide/GuideMgr.h"
#include "panels/guide/GuideNodeMgr.h"
#include "panels/helpers/SoundExtension.h"
#include "panels/helpers/UIHelper.h"
#include "panels/queues/QueueMgr.h"
#include "ui/UIComponent.h"
#include "ui/UIEvents.h"
#include "ui/UIExtension.h"
#include "ui/helpers/StringHelper.h"
#include "ui/helpers/TimeHelper.h"
#include "ui/ids/Tutorial.h"
#include "ui/ids/economy/Rewards.h"
#include "ui/ids/heroes/Admiral.h"

namespace velmora {
namespace {

constexpr int kHarbourMusic = 101;
constexpr float kFadeSeconds = 1;
// The first levels pass without a pop-up.
constexpr int kFirstCelebratedLevel = 3;

// Asks whether the player is still in the tutorial, which decides what the HUD shows.
// HotfixMain::UI().IsGuiding() is a separate question, used below to decide whether a guide may be
// requested or a scene change skips its checks.
bool IsInTutorial() { return ModelManager::Get<UserGuide>().IsGuideModel(); }

}  // namespace

void SLGMainFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  // Everything below reads m_View, so it is bound first.
  m_View.Bind(RC());
  m_FadeUIGroup = m_View.FadeUIGroup.Get<CanvasGroup>();
  CreateWidgets();
  WireHudButtons(m_View, RC());
  // The three buttons share one handler, because OnSwitchScene chooses the direction from the
  // current scene and not from the button.
  const Handle<CommonButton> switches[] = {m_View.OutCity, m_View.BackCity, m_View.Leave};
  for (const Handle<CommonButton>& button : switches) button->OnClick.Add(this, &Self::OnSwitchScene);
  m_View.RightFold->OnClick.Add(this, &Self::ToggleRightColumn);
  ForwardTouches();
  RegisterEntrances();
  // EAEnterCity is not subscribed before OnOpen, so the scene already entered is applied by hand.
  // This needs the widgets: it calls the buoy and the status, and fires the warning that the
  // investigation button listens for.
  OnEnterCity(SceneManager::SceneType());
  m_AutoPopup = MakeRef<AutoPopupUIMgr>();
  m_AutoPopup->InitEvents();
  AutoPopupUIMgr::Check();
}

void SLGMainFormController::CreateWidgets() {
  m_Status = MakeRef<HudStatus>(m_View);
  m_Tutorial = MakeRef<HudTutorial>(m_View.SLGMainGroup.Object());
  m_CastleBuoy = MakeRef<CastleBuoy>(m_View);
  m_Chest = MakeRef<ChestView>(m_View);
  m_Currency = MakeRef<CurrencyComponent>(m_View.CurrencyTemplate.Object());
  m_QueueMgr = MakeRef<QueueMgr>(m_View.QueueMgr.Object());
  m_GuideMgr = MakeRef<GuideMgr>(m_View.GuideTips.Object());
  m_GuideNodeMgr = MakeRef<GuideNodeMgr>(m_View.GuideNodeMgr.Object());
  // Needs the node manager made just above and the bound view, whose controls become the anchors.
  HudTutorial::AddAnchors(*m_GuideNodeMgr, m_View);
  m_ChapterTask = MakeRef<SLGChapterTaskManager>(m_View);
  m_GiftManager = MakeRef<GiftManager>();
  m_Investigation = MakeRef<SLGInvestigationManager>(m_View);
}

void SLGMainFormController::ForwardTouches() {
  using Touch = const PointerEventData&;
  const auto input = m_View.InputComponent;
  input->OnClickEvent.Add(this, [](Touch touch) { WorldEvents::EASLGMainClick::Fire(touch); });
  input->OnPointerDownEvent.Add(this, [](Touch touch) { WorldEvents::EASLGMainClickDownEvent::Fire(touch); });
  input->OnDragEvent.Add(this, [](Touch touch) {
    WorldEvents::EASLGMainDragEvent::Fire(touch);
    // Name tips show while the finger drags and are hidden again when the drag ends.
    EAShowNameTips::Fire();
  });
  input->OnDragEndEvent.Add(this, [](Touch touch) {
    WorldEvents::EASLGDragEndEvent::Fire(touch);
    EAHideNameTips::Fire();
  });
  input->OnContinuousZoomEvent.Add(this, [this](float scale) {
    // A zoom counts just while this form is on top. Its end, below, is passed on without that
    // test, so a zoom interrupted by another form is still brought to a close.
    if (IsLatestForm()) WorldEvents::EASLgMainScaleEvent::Fire(scale);
  });
  input->OnEndContinuousZoomEvent.Add(this, [] { WorldEvents::EASLgMainScaleEndEvent::Fire(); });
  // The chest lies in the harbour, so a drag that starts on it pans the harbour.
  m_View.ChestMooring.Object()->AddComponent<HarbourDragRelay>()->Surface = input;
}

// The manager is a singleton but is given objects of this form, so Init here is paired with
// Destroy in OnRelease.
void SLGMainFormController::RegisterEntrances() {
  SLGMainUnlockEntranceManager::Instance().Init(
      m_View.MaskBg.Object(), [](ESystemLockType entrance) { return IsMatch(entrance, false); },
      {.Uncontrolled = {m_View.Hero.Object(), m_View.BtnLuckDraw.Object(), m_View.Bag.Object(), m_View.Mail.Object()},
       .Union = m_View.Union.Object(),
       .UnionLock = m_View.UnionLock.Object()},
      {.OutCity = m_View.OutCity.Object(), .OutCityLock = m_View.OutCityLock.Object()});
}

void SLGMainFormController::OnRelease() {
  // The widgets' own event scopes and panels are ended by hand here, as they were set up in OnInit
  // and do not hang on WhileOpen().
  UGuiFormController::OnRelease();
  SLGMainUnlockEntranceManager::Instance().Destroy();
  m_ChapterTask->RemoveEvent();
  m_Investigation->RemoveEvent();
  m_GiftManager->RemoveEvent();
  m_QueueMgr->Destroy();
  m_Currency->Destroy();
  m_GuideMgr->Destroy();
  m_AutoPopup->Destroy();
}

// Whatever is subscribed through WhileOpen() belongs to this opening and is added anew at the next
// one. The end of the method resets what an earlier opening may have left: the collapsed scale,
// the escape key and the tutorial's locks.
void SLGMainFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  UIExtension::OpenUIForm(UIFormId::ItemGetEffect);
  m_Status->Open(WhileOpen());
  m_Chest->AddEvent(WhileOpen());
  m_QueueMgr->OpenPanel();
  m_GuideMgr->OnSLGMainShow();
  ResetLastEffectiveOperation();
  SoundExtension::PlayMusic(kHarbourMusic);
  SubscribeSceneEvents();
  SubscribeTutorialEvents();
  WhileOpen().Subscribe<UserInfo::EALevelUp>(this, &Self::OnLevelUp);
  WhileOpen().Subscribe<EAResetLastEffectiveOperation>(this, &Self::ResetLastEffectiveOperation);
  WhileOpen().Subscribe<OpenUIFormSuccessEventArgs>(this, &Self::ResetLastEffectiveOperation);
  SetCollapsed(false);
  HotfixMain::SetIsCanEscape(true);
  HandleUIForGuide();
}

void SLGMainFormController::SubscribeSceneEvents() {
  Scope& open = WhileOpen();
  m_CastleBuoy->Subscribe(open);
  open.Subscribe<EAObjEnterScreen>(this, [this] { SetQuicklyMoveUI(true); });
  // Entering quick movement fades the buttons out, and leaving it brings them back, hence the
  // negation.
  open.Subscribe<EACameraQuicklyMoveStateChange>(
      this, [this](const EACameraQuicklyMoveStateChange& event) { SetQuicklyMoveUI(!event.isEnterQuickyMove); });
  open.Subscribe<EAEnterCity>(this, [this](const EAEnterCity& event) { OnEnterCity(event.SceneType); });
  open.Subscribe<EAEnterWorldWithPos>(this, &Self::OnEnterWorldWithPos);
  open.Subscribe<EAOutCity>(this, &Self::OnSwitchScene);
  open.Subscribe<WorldEvents::EATriggerUIClickEvent>(this, &Self::OnTriggerUIClick);
  open.Subscribe<EAShowSlgMain>(this, [this] { SetCollapsed(true); });
  open.Subscribe<EAHideSlgMain>(this, [this] { SetCollapsed(false); });
}

void SLGMainFormController::SubscribeTutorialEvents() {
  using MaskEvent = WorldEvents::EATriggerUIClickForGuideEvent;
  Scope& open = WhileOpen();
  m_Tutorial->Subscribe(open);
  open.Subscribe<InitModel::EAGameInitFinish>(this, &Self::OnGameInitFinish);
  open.Subscribe<MaskEvent>(this, [this](const MaskEvent& event) { Show(m_View.HideUIMask.Object(), event.Active); });
  open.Subscribe<EAEnterWorld>(this, [this] {
    // A guide already running is left alone; entering the world asks for a new one just when there
    // is none.
    if (!HotfixMain::UI().IsGuiding()) CheckGuide(GuideRequestType::EnterWorld);
  });
  open.Subscribe<WorldEvents::EARequestGuideEvent>(this, &Self::OnRequestGuide);
  // The end of a group can also end the tutorial, so locks and columns are worked out again.
  open.Subscribe<UserGuide::EAGuideGroupFinish>(this, &Self::HandleUIForGuide);
}

void SLGMainFormController::OnClose(const UserData& userData) {
  UGuiFormController::OnClose(userData);
  // Undoes OpenPanel and OnSLGMainShow from OnOpen. Levels gained but not yet shown are dropped
  // below.
  m_QueueMgr->ClosePanel();
  m_GuideMgr->OnSlgMainHide();
  m_AddLv = 0;
}

void SLGMainFormController::OnBack(const UserData& userData) {
  SetCollapsed(false);
  UGuiFormController::OnBack(userData);
  // The scene type can still be City while a change is under way. A next scene of None rules that
  // out, so the guide tips do not reappear on the way out.
  const bool staysInCity =
      SceneManager::SceneType() == GameSceneType::City && SceneManager::NextSceneType() == GameSceneType::None;
  if (staysInCity && !m_GuideMgr->IsActive()) m_GuideMgr->Show();
}

void SLGMainFormController::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGuiFormController::OnUpdate(elapseSeconds, realElapseSeconds);
  // The fold's dot and the coordinates belong to the sea, so the other scenes do no work per
  // frame.
  if (m_SceneType != GameSceneType::World) return;
  // The dot stands in for badges hidden with the folded column; unfolded, they show themselves.
  Show(m_View.RightFoldDot.Object(), m_RightFolded && RightColumnHasBadge());
  m_View.LabPosition->SetText(StringHelper::FormatLongitudeLatitude(SceneManager::World().Camera().LookAtCell()));
}

void SLGMainFormController::OnSwitchScene() {
  // A running guide skips both checks, since its steps change scenes themselves. Otherwise OutCity
  // must be unlocked, and after that the name check must pass; with the lock still closed, the
  // name check is not even made. This holds for the way back too.
  if (!HotfixMain::UI().IsGuiding() && !(IsMatch(ESystemLockType::OutCity, true) && UIHelper::CheckChangeName(true))) {
    return;
  }
  // The guide tips go away when leaving for the sea and return with the city. Leaving a foreign
  // port does not touch them here.
  switch (SceneManager::SceneType()) {
    case GameSceneType::City:
      SceneManager::LeaveCity();
      m_GuideMgr->Hide();
      break;
    case GameSceneType::World:
      SceneManager::EnterCity();
      ResetLastEffectiveOperation();
      m_GuideMgr->Show();
      break;
    case GameSceneType::NpcCity: SceneManager::LeaveNpcCity(); break;
    default: break;
  }
}

// Handles each scene type, not just the city. For World, OutCity and Leave are hidden, while
// BackCity, the map, the position and the search are shown. For NpcCity, Leave shows and the input
// surface is switched off.
void SLGMainFormController::OnEnterCity(GameSceneType sceneType) {
  // Stored first, because ShowRightColumnFold and OnUpdate read the member and not the argument.
  m_SceneType = sceneType;
  const bool inCity = sceneType == GameSceneType::City;
  const bool atSea = sceneType == GameSceneType::World;
  const bool inForeignPort = sceneType == GameSceneType::NpcCity;
  Show(m_View.OutCity.Object(), inCity);
  Show(m_View.Leave.Object(), inForeignPort);
  for (const auto& element : {m_View.BackCity.Object(), m_View.MiniMap.Object(), m_View.MapPosition.Object(),
                              m_View.WorldTargetSearch.Object()}) {
    Show(element, atSea);
  }
  Show(m_View.InputComponent.Object(), !inForeignPort);
  SetLeftColumnVisibility(!inForeignPort && !IsInTutorial());
  SetRightColumnVisibility(!inForeignPort && !IsInTutorial());
  ShowRightColumnFold();
  m_CastleBuoy->OnEnterScene(sceneType);
  m_Status->RefreshReimburse();
  // A quick movement cut short by the scene change could have left the buttons faded and deaf to
  // taps.
  if (inCity) SetQuicklyMoveUI(true);
  // Makes the investigation button work out its count, glow and place again for this scene.
  SLGInvestigationManager::EAWarning::Fire();
}

void SLGMainFormController::ToggleRightColumn() {
  m_RightFolded = !m_RightFolded;
  ShowRightColumnFold();
}

// The fold has an effect just at sea. In the city the buttons show even if m_RightFolded is set,
// and the flag is kept, so the column is folded again on the next voyage.
void SLGMainFormController::ShowRightColumnFold() {
  const bool atSea = m_SceneType == GameSceneType::World;
  Show(m_View.RightFold.Object(), atSea);
  Show(m_View.RightButtons.Object(), !(atSea && m_RightFolded));
  // The arrow points where the buttons will go: out of the screen, or back in.
  m_View.RightFoldArrow.Object()->SetLocalEulerAngles({0, 0, atSea && m_RightFolded ? 180.0f : 0.0f});
}

bool SLGMainFormController::RightColumnHasBadge() const {
  const std::pair<Handle<SceneObject>, Handle<SceneObject>> badged[] = {
      {m_View.huodong.Object(), m_View.ActivityRedpoint.Object()},
      {m_View.FirstRecharge.Object(), m_View.FristChargeRedpoint.Object()},
      {m_View.WeekCard.Object(), m_View.WeekcardRedDot.Object()},
      {m_View.Daily.Object(), m_View.DailyNode.Object()}};
  for (const auto& [button, mount] : badged) {
    // A hidden button's badge would point at something the player cannot find after unfolding, so
    // it is passed over. The dots are children of the mount, and one active child is enough.
    if (!button->ActiveSelf()) continue;
    for (const auto& dot : mount->Children()) {
      if (dot->ActiveSelf()) return true;
    }
  }
  return false;
}

void SLGMainFormController::OnEnterWorldWithPos(const EAEnterWorldWithPos& event) {
  // Other forms are closed before the scene changes, so none of them stays open over the sea.
  UIHelper::CloseAllUiFormWithOutMain();
  WorldParameters parameters;
  parameters.Pos = event.Pos;
  SceneManager::EnterWorld(parameters);
  m_GuideMgr->Hide();
}

// Buttons on their way back answer at once: a tap on one that can be seen must not fall through to the sea below.
// Only buttons on their way out let taps through, so that a tap on the flying sea stops it.
void SLGMainFormController::SetQuicklyMoveUI(bool show) {
  m_FadeUIGroup->SetInteractable(show);
  m_FadeUIGroup->BlocksRaycasts = show;
  // Stops a fade in the other direction; the new one then starts from the alpha reached so far,
  // while the flags above have already switched.
  m_QuickMoveFade.Kill();
  m_QuickMoveFade = Tweens::Fade(&m_FadeUIGroup->Object(), show ? 1 : 0, kFadeSeconds);
}

void SLGMainFormController::OnTriggerUIClick(const WorldEvents::EATriggerUIClickEvent& event) {
  Show(m_View.HideUIMask.Object(), event.Active);
  // Must come before the alpha is set: a fade-in still running would make the hidden HUD visible
  // again. Hiding is instant, and coming back takes kFadeSeconds.
  m_BodyFade.Kill();
  if (event.Active) {
    m_View.SLGMainGroup.Get<CanvasGroup>()->SetAlpha(0);
  } else {
    m_BodyFade = Tweens::Fade(m_View.SLGMainGroup.Object(), 1, kFadeSeconds);
  }
}

void SLGMainFormController::Show(const Handle<SceneObject>& element, bool visible) { element->SetActive(visible); }

// Squeezes the width to zero instead of deactivating the object, so the form stays active while it
// cannot be seen.
void SLGMainFormController::SetCollapsed(bool collapsed) { Object()->SetLocalScale({collapsed ? 0 : 1, 1, 1}); }

// Compares identity, not type: this very form has to be the one on top of the pop-up record.
bool SLGMainFormController::IsLatestForm() const { return HotfixMain::UI().PopUIRecord().Get() == &Form(); }

void SLGMainFormController::HandleUIForGuide() {
  const bool unguided = !IsInTutorial();
  SetTopInteractable(unguided);
  SetLeftColumnVisibility(unguided);
  SetRightColumnVisibility(unguided);
}

void SLGMainFormController::SetTopInteractable(bool interactable) {
  for (const auto& button : m_View.HeadAndMoney.Object()->GetComponentsInChildren<CommonButton>(true)) {
    button->SetEnable(interactable);
  }
}

void SLGMainFormController::SetTaskBarVisibility(bool visible) { m_GuideMgr->SetActive(visible); }

void SLGMainFormController::OnGameInitFinish() {
  UIExtension::CloseUIForm(UIFormId::OpenAnimation);
  if (m_GuideMgr->IsActive()) m_GuideMgr->Show();
  // Asked for after the opening animation is closed, so that the guide does not begin beneath it.
  CheckGuide(GuideRequestType::UIOpen);
}

void SLGMainFormController::OnRequestGuide(const WorldEvents::EARequestGuideEvent& event) {
  if (event.RequestType != GuideRequestType::TrigerAtSlgMainCity) return;
  // With another form on top or a guide already running, the request is dropped and not kept for
  // later.
  if (IsLatestForm() && !HotfixMain::UI().IsGuiding()) CheckGuide(event.RequestType);
}

Handle<GuideNodeMgr> SLGMainFormController::GetGuideNodeMgr() { return m_GuideNodeMgr.Get(); }

// Needs the instance, since some enter steps place things on the HUD's body. OnGuideTouch gets by
// with a static method.
void SLGMainFormController::OnGuideEnter(const std::string& evt) { m_Tutorial->OnEnter(evt); }

void SLGMainFormController::OnGuideTouch(const std::string& evt) { HudTutorial::OnTouch(evt); }

void SLGMainFormController::EngtryGuidePve() { HudTutorial::OpenNextDungeon(); }

void SLGMainFormController::OnLevelUp(const UserInfo::EALevelUp& event) {
  if (ModelManager::Get<UserInfo>().UserLevel < kFirstCelebratedLevel) {
    m_AddLv = 0;
    return;
  }
  // Gains add up until they are shown: rising to level 3 with 1 and then to 5 with 2 leaves one
  // pop-up for 3 levels. Below level 3 the sum is cleared instead.
  m_AddLv += event.AddLv;
  m_ShowLevelUp = true;
}

void SLGMainFormController::ResetLastEffectiveOperation() { m_LastEffectiveOperation = TimeHelper::ClientTicks(); }

void SLGMainFormController::ShowLevelUp() {
  m_ShowLevelUp = false;
  // Reads the sum and sets it to 0 in one step, so the next pop-up counts from nothing.
  UIExtension::OpenUIForm(UIFormId::AdmiralLevelUp, std::exchange(m_AddLv, 0));
}

}  // namespace velmora
