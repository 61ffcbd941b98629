/*
 * Carries out the change of step that a launch procedure has noted, and offers the error dialogs
 * whose button quits. A callback stores a function in m_Next, and the next update runs it with the
 * owner that the function needs.
 */
#include "core/launch/procedures/LaunchProcedure.h"

#include "core/framework/GameCore.h"
#include "core/launch/screen/LaunchFormController.h"
#include "core/services/localization/Localize.h"
#include "engine/app/Application.h"

namespace velmora {

void LaunchProcedure::OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) {
  ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
  // Emptied before the call, so the change runs once and a step noted during the call is not wiped
  // afterwards.
  if (const auto next = std::exchange(m_Next, nullptr)) next(owner);
}

void LaunchProcedure::GoToGameLayer() {
  m_Next = [](ProcedureOwner&) { GameCore::StartHotFix(); };
}

namespace {

void ShowErrorThatQuits(const char* textKey) {
  LaunchFormController& screen = LaunchFormController::Instance();
  screen.ShowNetCircle(false);
  screen.ShowErrorDialog(Localize(textKey), [] { Application::Instance().Quit(); });
}

}  // namespace

void LaunchProcedure::ShowFatalError() { ShowErrorThatQuits("CheckVersion.Tips10"); }

void LaunchProcedure::ShowDeviceFullError() { ShowErrorThatQuits("CheckVersion.Tips15"); }

}  // namespace velmora
