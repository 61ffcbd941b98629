#pragma once

#include <cstdint>
#include <string>

#include "core/framework/GameEventArgs.h"
#include "core/launch/screen/LaunchNetCircle.h"
#include "core/launch/screen/SimulationProgress.h"
#include "engine/text/Markup.h"
#include "views/builtin/LaunchForm.h"

namespace velmora {

class ReferenceCollector;

struct EUserComfirmDownloadEventArgs : GameEventArgs<EUserComfirmDownloadEventArgs> {};
struct EUserCloseAnnouncementEventArgs : GameEventArgs<EUserCloseAnnouncementEventArgs> {};
// An event of the launch screen that nothing fires.
struct UpdateLaunchFormInfo : GameEventArgs<UpdateLaunchFormInfo> {};

// The screen that is up while the client updates itself. The game layer closes it when it has something to show.
class LaunchFormController : public Trackable {
 public:
  static constexpr const char* kFormRootTag = "UI Form Root";

  static void Open();
  static void Close();
  // Opens the screen if it is closed.
  static LaunchFormController& Instance();

  explicit LaunchFormController(Handle<SceneObject> view);

  void Show(bool isShow);
  void ShowCheckInfo(const ShownText& message);
  void ShowNetCircle(bool isShow);
  void ShowAniMsg(const ShownText& message);
  void ShowAnnouncement(const ShownText& title, const ShownText& content);

  void ShowDownloadDialog(int64_t zipLength);
  // The button leaves the dialog up: a callback that retries hides it.
  void ShowErrorDialog(const ShownText& text, Action clickCallback);
  void HideErrorDialog();

  // Showing the bar also empties it.
  void ShowProgress(bool isShow);
  void RefreshDownloadProgress(int64_t downloadSize, int64_t zipLength);
  void RefreshUnZipProgress(int64_t doneSize, int64_t allSize);
  void ShowSimulationProgress();

 private:
  void ShowDialog(const ShownText& message, bool isError);
  void OnComfirmButtonClick();
  void OnCancelButtonClick();
  void OnErrorButtonClick();
  void OnAnnouncementCloseButtonClick();
  void SetActive(const Handle<SceneObject>& element, bool active);
  void SetText(const Handle<Text>& element, const ShownText& text);
  void SetProgress(int64_t done, int64_t total);

  Handle<SceneObject> m_LaunchFormGo;
  LaunchFormView m_View;  // the elements of the launch form, bound once
  SimulationProgress m_SimulationProgress;
  LaunchNetCircle m_LaunchNetCircle;
  Action m_ClickErrorComfirmAction;
  Tween m_TextAniSequence;
};

}  // namespace velmora
