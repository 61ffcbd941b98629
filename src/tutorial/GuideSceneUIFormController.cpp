/*
 * Plays the tutorial's ship scene by the names of its steps' events. OnGuideEnter answers a step
 * that begins with a delay, a message, the alarm or the hero's form, and fires EAStepFinish at
 * once or from a timer to end the step. OnGuideTouch opens the attack form at the touched ship or
 * leaves the scene for the main form. While the form is open it also replays fights and sets
 * warning marks as events ask. The alarm's figure and the marks belong to one opening, and OnClose
 * clears both.
 */
#include "tutorial/GuideSceneUIFormController.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/services/objects/PlacementUtility.h"
#include "core/world/events/WorldEvents.h"
#include "core/world/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "game/ErrorCodeManager.h"
#include "messages/Battle.h"
#include "messages/Common.h"
#include "models/ModelManager.h"
#include "models/player/UserGuide.h"
#include "panels/guide/GuideShared.h"
#include "panels/params/GuideParameters.h"
#include "panels/params/ReplayParams.h"
#include "ui/UIExtension.h"
#include "ui/effects/SpineHelper.h"
#include "ui/ids/city/Hud.h"
#include "ui/ids/heroes/Heroes.h"
#include "ui/ids/social/Replay.h"
#include "ui/ids/world/March.h"

namespace velmora {
namespace {

using Self = GuideSceneUIFormController;

constexpr float kShipAttackSeconds = 3.6f;
constexpr float kShipPerishSeconds = 2.0f;
constexpr float kLineUpToastSeconds = 1.0f;
constexpr float kFigureScale = 80;
constexpr std::string_view kLineUp = "enter_shangzhen";
constexpr std::string_view kAlarm = "enter_ship4_show_";
constexpr char kAlarmFigure[] = "Card_Hero_Orvethaldrin_SP";
// Where a warning mark stands from the point that it warns of.
constexpr Vector2 kMarkOffset{50, 150};

// Compares whole names: "enter_ship1" does not match "enter_ship1_perish".
bool IsOneOf(const std::string& evt, std::initializer_list<std::string_view> events) {
  return std::find(events.begin(), events.end(), evt) != events.end();
}

void ReplayFight(const UserGuide::EAGuideFight& fight) {
  if (!fight.m_PbBattle) return Log::Warning("The tutorial's fight came without its battle.");
  // The player is the intruder in this fight, so FrIntruderWin is the result that counts as his
  // win.
  UIExtension::OpenUIForm(UIFormId::ReplayBattle,
                          ReplayAdapaterParam{.ReplayType = ReplayAdapaterParam::EReplayType::GuideMonster,
                                              .BattleList = {fight.m_PbBattle},
                                              .LootResultList = fight.m_LootResultList,
                                              .IsWin = fight.m_PbBattle->Result == Msg::EFightResule::FrIntruderWin,
                                              .DeathNum = fight.m_DeathNum,
                                              .InjuredNum = fight.m_InjuredNum,
                                              .AddExp = fight.m_AddExp});
}

}  // namespace

void GuideSceneUIFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  // Stays hidden as the pattern that ShowExclamationMark copies.
  m_View.RedPoint.Object()->SetActive(false);
  m_View.AlarmPanel.Object()->SetActive(false);
  m_GuideNodeMgr = MakeRef<GuideNodeMgr>(m_View.GuideNode.Object());
  // The way out is only ever taken through its step.
  m_GuideNodeMgr->AddNode("touch_back_button", m_View.Close.Object());
}

void GuideSceneUIFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  WhileOpen().Subscribe<UserGuide::EAGuideFight>(this, &ReplayFight);
  WhileOpen().Subscribe<WorldEvents::EAShowGuideExclamationMark>(
      this, [this](const WorldEvents::EAShowGuideExclamationMark& mark) { ShowExclamationMark(mark.ScreenPos); });
}

// The timers that would hide the panel and destroy the marks last only as long as the opening, so
// what they have not yet done is done here.
void GuideSceneUIFormController::OnClose(const UserData& userData) {
  RecycleAlarmFigure();
  m_View.AlarmPanel.Object()->SetActive(false);
  for (const RedExclamationMark& mark : std::exchange(m_Marks, {})) {
    if (mark.m_GameObj) mark.m_GameObj->Destroy();
  }
  UGuiFormController::OnClose(userData);
}

void GuideSceneUIFormController::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
  UGuiFormController::OnDepthChanged(uiGroupDepth, depthInUIGroup);
  // The figure got its order when it loaded, so it has to be given a new one when the form's depth
  // changes.
  if (m_spineEntity) m_spineEntity->SetOrder(FigureOrder());
}

void GuideSceneUIFormController::RecycleAlarmFigure() {
  SpineHelper::RecycleSpine(std::exchange(m_spineEntity, nullptr));
}

// The delays go with the opening: once the scene is left, they finish no later step.
void GuideSceneUIFormController::FinishStepAfter(float seconds) {
  GameCore::Timer().AddTask(WhileOpen(), seconds, false, Action(kUnowned, [] { EAStepFinish::Fire(); }));
}

// The first chain matches whole names, while the line-up and alarm tests look anywhere in the name
// and run whatever the chain did.
void GuideSceneUIFormController::OnGuideEnter(const std::string& evt) {
  if (evt == "enter_ship1_attack") {
    FinishStepAfter(kShipAttackSeconds);
  } else if (IsOneOf(evt, {"enter_ship1_perish", "enter_ship2_perish", "enter_ship3_perish", "enter_ship4_perish"})) {
    FinishStepAfter(kShipPerishSeconds);
  } else if (evt == "enter_Hero_get") {
    EAStepFinish::Fire();
    UIExtension::OpenUIForm(UIFormId::GuideHeroGet);
  }
  // The ships' other events only mark where the scene stands.

  if (evt.find(kLineUp) != std::string::npos) {
    // A bare "enter_shangzhen" splits into two parts and ends its step at once; a longer name
    // carries the key of a message, which gets a second to be read.
    if (Split(evt, '_').size() > 2) {
      std::string key = evt;
      // The one character more is the underscore: "enter_shangzhen_tip_1" loses 15 + 1 characters
      // and leaves the key "tip_1".
      key.erase(key.find(kLineUp), kLineUp.size() + 1);
      ErrorCodeManager::ShowLocalizedMessage(key);
      FinishStepAfter(kLineUpToastSeconds);
    } else {
      EAStepFinish::Fire();
    }
  }
  if (evt.find(kAlarm) != std::string::npos) ShowAlarm();
}

void GuideSceneUIFormController::ShowAlarm() {
  m_View.AlarmPanel.Object()->SetActive(true);
  // Without this, a second alarm in the same opening would overwrite the only hold on the first
  // figure.
  RecycleAlarmFigure();
  m_spineEntity = SpineHelper::LoadSpine({.AssetName = kAlarmFigure,
                                          .AniName = SpineEntity::SpineAniName::Idle,
                                          .AniPath = SpineEntity::SpineAniPath::HeroSpine,
                                          .ParentObj = m_View.AlarmHero.Object(),
                                          .LoadSuccessCallback = {this, [this](SkeletonEntity& figure) {
                                                                    figure.SetPosition(Vector3(0));
                                                                    figure.SetScale(Vector3(kFigureScale));
                                                                    // Asked for as the figure arrives, so a depth that
                                                                    // changed during loading is taken into account.
                                                                    figure.SetOrder(FigureOrder());
                                                                  }}});
  // Hides only the panel; the figure stays in m_spineEntity until the next alarm or OnClose
  // recycles it.
  GameCore::Timer().AddTask(WhileOpen(), HideAlarmPanelTime, false, Action(this, [this] {
                              m_View.AlarmPanel.Object()->SetActive(false);
                              EAStepFinish::Fire();
                            }));
}

void GuideSceneUIFormController::OnGuideTouch(const std::string& evt) {
  if (evt == "touch_back_button") {
    Close();
    SceneManager::LeaveGuideScene();
    UIExtension::OpenUIForm(UIFormId::SLGMain);
    return;
  }
  if (!IsOneOf(evt, {"touch_ship1", "touch_ship2", "touch_ship3", "touch_ship4"})) return;
  // The ship's node is looked up by the name of the touch event itself; if there is none, the
  // attack form gets the point (0, 0).
  const auto anchor = m_GuideNodeMgr->GetNode(evt);
  UIExtension::OpenUIForm(UIFormId::UIGuideAttack,
                          UIGuideAttackParameters{anchor ? Utility::UI::RectTransform2ScreenP(anchor) : Vector2(0)});
}

void GuideSceneUIFormController::ShowExclamationMark(const Vector3& screenPos) {
  const auto mark = m_View.RedPoint.Object()->Clone(m_View.RedDotGroup.Object());
  // The copy comes from a hidden pattern, so it has to be switched on.
  mark->SetActive(true);
  const auto rect = mark->GetComponent<RectTransform>();
  // The offset is added after the conversion, so it counts in anchored units, not screen pixels: a
  // point at (200, 300) puts the mark at (250, 450).
  rect->SetAnchoredPosition(Utility::UI::ScreenP2AnchoredPosition(rect, Vector2(screenPos)) + kMarkOffset);
  m_Marks.push_back({mark});
  // The timer keeps its own handle to the mark, finds it in the list by that handle and takes it
  // out before destroying it, so OnClose does not come upon it again.
  GameCore::Timer().AddTask(WhileOpen(), DestroyExclamationMarkTime, false, Action(this, [this, mark] {
                              std::erase_if(m_Marks,
                                            [&](const RedExclamationMark& each) { return each.m_GameObj == mark; });
                              if (mark) mark->Destroy();
                            }));
}

}  // namespace velmora
