/*
 * Runs the game once everything is loaded: it starts the chain of initial requests, waits for
 * InitModel to report the end, and after a short delay opens the first scene and the main screen
 * behind the loading form. From then on it updates the scenes each frame. A lost connection only
 * sets m_bNeedReconnect, which OnUpdate answers by returning to the login. OnLeave undoes the
 * setup, except at a shutdown.
 */
#include "app/procedures/ProcedureMain.h"

#include <algorithm>

#include "account/login/LoadingFormController.h"
#include "app/InitMsgRequestor.h"
#include "app/StartupScene.h"
#include "base/Log.h"
#include "core/framework/CLientCoreModelManager.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/resources/ResourceComponent.h"
#include "core/world/model/World.h"
#include "core/world/scene/City.h"
#include "core/world/scene/SceneManager.h"
#include "engine/scene/Time.h"
#include "game/GameSetting.h"
#include "game/HotfixMain.h"
#include "game/Singleton.h"
#include "game/network/NetworkChannel.h"
#include "models/InitModel.h"
#include "models/ModelManager.h"
#include "models/player/UserGuide.h"
#include "models/pve/PveModel.h"
#include "panels/guide/GuideShared.h"
#include "panels/rename/ChangeFleetNameHelper.h"
#include "ui/UIComponent.h"
#include "ui/UIExtension.h"
#include "ui/UIFormController.h"
#include "ui/forms/UIForm.h"
#include "ui/ids/city/Hud.h"

namespace velmora {
namespace {

// Gives the city's view time to catch up with the player's level, behind the loading form.
constexpr float kEnterGameDelay = 2.5f;

// The tutorial has sunk its first monster by the end of this group.
constexpr int kLastGroupWithFirstMonster = 5;

void EnterFirstScene() {
  const UserGuide& guide = ModelManager::Get<UserGuide>();
  const int group = guide.NextGuideGroup();
  // The world is entered only when the tutorial is running and its next group is one of those
  // played there; everyone else starts in the city.
  if (!guide.IsGuideModel() || std::ranges::count(GuideConst::GuideInWorld, group) == 0)
    return SceneManager::EnterCity();

  WorldParameters parameters{.IsGuide = true};
  // Group 5 still gets both monsters, the first one ahead of the second, while group 6 gets only
  // the second.
  if (group <= kLastGroupWithFirstMonster) parameters.MonsterID.push_back(GuideConst::FirstFightMonsterId);
  parameters.MonsterID.push_back(GuideConst::SecondFightMonsterId);
  SceneManager::EnterWorld(std::move(parameters));
}

}  // namespace

void ProcedureMain::OnEnter(ProcedureOwner& fsm) {
  GameProcedure::OnEnter(fsm);
  // The procedure is entered again after each new login, so the mark of the last game has to go.
  m_IsEnterGame = false;
  // Nothing watches the connection while the scenes load.
  m_bNeedReconnect = !HotfixMain::NetworkChannel().Connected();
  // The loading form is spared because it has to cover the screen until EnterGame closes it.
  HotfixMain::UI().CloseAllLoadedUIFormsWithOutOne(LoadingFormController::SerialId().value_or(0));
  HotfixMain::UI().ResetGuide();
  Listen();

  // Without a connection the requests could not be answered. The rest of the setup still runs, and
  // OnUpdate then takes the player back to the login.
  if (!m_bNeedReconnect) InitMsgRequestor::Init();
  SceneManager::Init();
  SingletonMgr::OnEnter();
  CLientCoreModelManager::Get<Model::World>()->InitKingCity();
  ChangeFleetNameHelper::Init();
}

void ProcedureMain::Listen() {
  WhileCurrent().Subscribe<EARelogin>(this, [] { Disconnect(); });
  WhileCurrent().Subscribe<PlatformSDK::EAPrivateResult>(this, &ProcedureMain::OnPrivateResult);
  WhileCurrent().Subscribe<PlatformSDK::EACallExit>(this, &ProcedureMain::OnCallExit);
  OnGameChannel<NetworkClosedEventArgs>({this, &ProcedureMain::OnNetworkClose});
  OnGameChannel<NetworkErrorEventArgs>({this, &ProcedureMain::OnNetworkError});
}

void ProcedureMain::OnUpdate(ProcedureOwner&, float, float) {
  // Waits until no resource task is pending before it leaves. The return also skips the scenes'
  // update, since OnLeave has dropped them by then.
  if (m_bNeedReconnect && GameCore::Resource().LoadWaitingTaskCount() == 0) return ReturnToLogin();

  if (!m_IsEnterGame && ModelManager::Get<InitModel>().IsGameInitFinish()) {
    // Set at once, not in EnterGame, so that the frames during the delay do not add the task
    // again.
    m_IsEnterGame = true;
    SceneManager::City().UpdateCityResource();
    GameCore::Timer().AddTask(kEnterGameDelay, false, {this, &ProcedureMain::EnterGame});
  }
  SceneManager::Update(Time::Delta());
}

void ProcedureMain::OnLeave(ProcedureOwner& fsm, bool isShutdown) {
  // At a shutdown everything goes anyway, and some of it has gone already.
  if (!isShutdown) {
    // Brings the picture back before the scenes are dropped, so that something is left to look at.
    ShowSplashObject(true);
    ForgetPlayer();
    // The player may leave before the last answer has come, in which case the chain is still
    // registered.
    InitMsgRequestor::Destroy();
    GameCore::Timer().Destroy();
    HotfixMain::UI().SetGuideMaskActivity(false);
  }
  GameProcedure::OnLeave(fsm, isShutdown);
  Log::ResetSequence();
}

void ProcedureMain::EnterGame() {
  ShowSplashObject(false);
  EnterFirstScene();
  UIExtension::OpenUIForm(UIFormId::SLGMain);
  PveModel& pve = ModelManager::Get<PveModel>();
  // A player whose tutorial battle was under way is put back into that instance.
  if (pve.IsGuidePveFighting()) pve.EnterNoviceInstance(pve.UserPveInstanceId);
  // Comes last, so that the change of scene and the opening of the main screen happen behind the
  // form.
  LoadingFormController::CloseForm();
}

void ProcedureMain::OnNetworkClose() {
  Log::Warning("ProcedureMain OnNetworkClose");
  // Only notes the loss. The next OnUpdate acts on it, once pending loads are done.
  m_bNeedReconnect = true;
}

void ProcedureMain::OnNetworkError() {
  Log::Warning("ProcedureMain OnNetworkError");
  m_bNeedReconnect = true;
}

void ProcedureMain::OnPrivateResult(const PlatformSDK::EAPrivateResult& consent) {
  if (consent.Result) return;
  // The refusal is stored before the player is sent back to the login. Consent needs no action,
  // hence the early return above.
  GameSetting::SetBool(GameSetting::ACCEPT_PRIVATE, false);
  ReturnToLogin();
}

void ProcedureMain::OnCallExit() {
  // Until the main screen has opened, the back key leaves nothing.
  if (!HotfixMain::IsCanEscape()) return;
  // During the tutorial no form is taken from the record, so the key goes straight to the question
  // whether to quit.
  const Ref<UIForm> top = ModelManager::Get<UserGuide>().IsGuideModel() ? nullptr : HotfixMain::UI().PopUIRecord();
  // The main screen counts as the bottom: with it on top there is nothing to go back from, and the
  // key asks about quitting.
  if (top && top != UIExtension::GetUIFormByTableId(UIFormId::SLGMain)) {
    top->Controller().OnEscape();
  } else {
    AskToQuit();
  }
}

}  // namespace velmora
