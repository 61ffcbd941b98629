#include "core/launch/procedures/LaunchProcedure.h"

#include "core/framework/GameCore.h"
#include "core/launch/screen/LaunchFormController.h"
#include "core/services/localization/Localize.h"
#include "engine/app/Application.h"

namespace velmora {

void LaunchProcedure::OnUpdate(ProcedureOwner& owner, float elapseSeconds, float realElapseSeconds) {
  ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
  if (const auto next = std::exchange(m_Next, nullptr)) next(owner);
}

void LaunchProcedure::GoToGameLayer() {
  m_Next = [](ProcedureOwner&) { GameCore::StartHotFix(); };
}

void LaunchProcedure::ShowFatalError() {
  LaunchFormController& screen = LaunchFormController::Instance();
  screen.ShowNetCircle(false);
  screen.ShowErrorDialog(Localize("CheckVersion.Tips10"), [] { Application::Instance().Quit(); });
}

}  // namespace velmora
