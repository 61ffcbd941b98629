/*
 * Loads in two steps, first the scenes' data and then their resources together with the main
 * screen, and enters ProcedureMain when both are done. OnUpdate polls SceneManager each frame to
 * see which step is due, and turns the number of waiting resource tasks into the progress that it
 * announces. The state of one load sits in m_Load, which OnEnter replaces as a whole.
 */
#include "app/procedures/ProcedureLoadScene.h"

#include "account/login/LoadingFormController.h"
#include "app/Features.h"
#include "app/procedures/ProcedureMain.h"
#include "core/framework/GameCore.h"
#include "core/resources/ResourceComponent.h"
#include "core/world/scene/City.h"
#include "core/world/scene/SceneManager.h"
#include "engine/prefab/Prefab.h"
#include "game/ProcedureEvents.h"
#include "game/network/HotFixNetworkHelper.h"
#include "messages/Session.h"
#include "ui/UIExtension.h"
#include "ui/ids/city/Hud.h"

namespace velmora {
namespace {

// Smaller rises are not lost: they are measured from the last announced value and so add up until
// they pass this.
constexpr float kSmallestAnnouncedRise = 0.001f;

int WaitingTasks() { return GameCore::Resource().LoadWaitingTaskCount(); }

}  // namespace

void ProcedureLoadScene::OnInit(ProcedureOwner& fsm) {
  GameProcedure::OnInit(fsm);
  HotfixMain::NetHelper().AddHandler(this);
}

void ProcedureLoadScene::OnEnter(ProcedureOwner& fsm) {
  GameProcedure::OnEnter(fsm);
  SceneManager::LoadData();
  // Clears what an earlier load left behind, the frozen mark included. The tasks are counted after
  // LoadData so that those it has queued are in the number.
  m_Load = {.StepTasks = WaitingTasks()};
  LoadingFormController::ShowForm();
  InstallCityView();
}

void ProcedureLoadScene::OnUpdate(ProcedureOwner&, float, float) {
  UpdateLoadingProgress();
  if (m_Load.IsAccountFrozen || !SceneManager::IsLoadDataComplete()) return;
  if (!SceneManager::IsLoadedRes()) {
    LoadResources();
    NextLoadingStep();
  } else if (SceneManager::IsLoadResComplete() && m_Load.IsMainUILoaded) {
    // Must be set before the change, because OnLeave reads it and would otherwise forget the
    // player who is about to play.
    m_Load.IsComplete = true;
    GoTo<ProcedureMain>();
  }
}

void ProcedureLoadScene::OnLeave(ProcedureOwner& fsm, bool isShutdown) {
  // A frozen account leaves from here, with its snapshot already in the models.
  if (!m_Load.IsComplete && !isShutdown) ForgetPlayer();
  GameProcedure::OnLeave(fsm, isShutdown);
}

void ProcedureLoadScene::LoadResources() {
  SceneManager::LoadRes();
  const Action onLoaded{&WhileCurrent(), [this] { m_Load.IsMainUILoaded = true; }};
  const std::string mainScreen = UIExtension::GetUIFormAssetName(UIFormId::SLGMain);
  // With no asset to wait for, the screen counts as loaded; otherwise the load would not end.
  if (mainScreen.empty()) return onLoaded();
  GameCore::Resource().Load<Prefab>(mainScreen, {&WhileCurrent(), onLoaded});
}

void ProcedureLoadScene::NextLoadingStep() {
  if (m_Load.Step + 1 == std::ssize(LoadingSteps)) return;
  // Adds the finished step's share and moves on: after step 0 the start is 0.15 and the step is 1.
  // The last step has no successor, hence the check above.
  m_Load.StepStartProgress += LoadingSteps[m_Load.Step++];
  m_Load.StepTasks = WaitingTasks();
}

void ProcedureLoadScene::UpdateLoadingProgress() {
  const int waiting = WaitingTasks();
  // Tasks may be added during a step, so its total is the highest count seen.
  m_Load.StepTasks = std::max(m_Load.StepTasks, waiting);
  if (m_Load.StepTasks == 0) return;

  const float done = 1 - static_cast<float>(waiting) / static_cast<float>(m_Load.StepTasks);
  // In step 1, with 40 tasks at most and 10 still waiting, 0.75 is done, which gives 0.15 + 0.75 *
  // 0.85 = 0.7875. New tasks can lower this value, but a fall is not announced.
  m_Load.Progress = m_Load.StepStartProgress + done * LoadingSteps[m_Load.Step];
  const float rise = m_Load.Progress - m_Load.AnnouncedProgress;
  if (rise <= kSmallestAnnouncedRise) return;
  m_Load.AnnouncedProgress = m_Load.Progress;
  EAUpdateLoadingProgress::Fire(m_Load.Progress, rise);
}

}  // namespace velmora
