#pragma once

#include <optional>

#include "account/login/LoadingRandomTips.h"
#include "ui/UIFormController.h"
#include "views/account/Loading.h"

namespace velmora {

class ProgressBar;
struct EAUpdateLoadingProgress;

// Covers the time from the login to the first scene.
class LoadingFormController : public UGuiFormController, public IShieldSimpleBlur {
 public:
  static void ShowForm();
  // Does nothing unless ShowForm came before.
  static void CloseForm();
  static bool IsLoadingClosed();
  static std::optional<int> SerialId();

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnUpdate(float elapseSeconds, float) override { m_RandomTips.Update(elapseSeconds); }
  void OnEscape() override {}

 private:
  void OnEvtUpdateLoadingProgress(const EAUpdateLoadingProgress& loading);

  Handle<ProgressBar> m_Progress;
  LoadingRandomTips m_RandomTips;
  LoadingView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
