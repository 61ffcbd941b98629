/*
 * Runs the loading screen on two levels. The static methods share one LoadingState, which says
 * whether the screen is wanted and under which serial id it was opened, while the form itself
 * closes the login screen and moves its bar with each EAUpdateLoadingProgress event.
 */
#include "account/login/LoadingFormController.h"

#include "base/AppStatic.h"
#include "core/widgets/ProgressBar.h"
#include "engine/prefab/ReferenceCollector.h"
#include "game/ProcedureEvents.h"
#include "ui/UIExtension.h"
#include "ui/ids/account/Login.h"

namespace velmora {
namespace {

struct LoadingState {
  bool IsClosed = true;
  std::optional<int> SerialId;
};

}  // namespace

void LoadingFormController::ShowForm() {
  // IsClosed turns false whatever OpenUIForm returns: it tells that the screen was asked for, not
  // that it is already up.
  AppStatic<LoadingState>() = {false, UIExtension::OpenUIForm(UIFormId::Loading)};
}

void LoadingFormController::CloseForm() {
  if (IsLoadingClosed()) return;
  // Reset before the form closes, so that a second CloseForm returns early.
  AppStatic<LoadingState>() = {};
  UIExtension::CloseUIForm(UIFormId::Loading);
}

bool LoadingFormController::IsLoadingClosed() { return AppStatic<LoadingState>().IsClosed; }

std::optional<int> LoadingFormController::SerialId() { return AppStatic<LoadingState>().SerialId; }

void LoadingFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
  m_Progress = m_View.Progress.Get<ProgressBar>();
  m_RandomTips = LoadingRandomTips(m_View.LoadingRandomTips.Keys.RandomTips);
}

void LoadingFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  UIExtension::CloseUIForm(UIFormId::Login);
  m_Progress->SetProgress(0);
  WhileOpen().Subscribe<EAUpdateLoadingProgress>(this, &LoadingFormController::OnEvtUpdateLoadingProgress);
}

void LoadingFormController::OnEvtUpdateLoadingProgress(const EAUpdateLoadingProgress& loading) {
  m_Progress->SetProgress(loading.Progress);
}

}  // namespace velmora
