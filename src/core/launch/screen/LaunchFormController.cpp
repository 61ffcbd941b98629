/*
 * Shows the launch's messages, dialogs, spinner and progress bar on one shared screen, and turns
 * button clicks into events, a callback or a quit. `Open` builds the form if there is none and
 * keeps its controller in app-wide storage, where `Instance` finds it until `Close` takes it out.
 * The download question and the errors share one dialog, so a new message replaces the last. Real
 * and simulated progress likewise share one bar and one line of text.
 */
#include "core/launch/screen/LaunchFormController.h"

#include "base/AppStatic.h"
#include "core/framework/AssetUtility.h"
#include "core/framework/TextUtility.h"
#include "core/resources/ResourceComponent.h"
#include "core/services/localization/Localize.h"
#include "core/widgets/ProgressBar.h"
#include "engine/app/Application.h"
#include "engine/assets/AssetLibrary.h"
#include "engine/prefab/Prefab.h"
#include "engine/prefab/ReferenceCollector.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace velmora {
namespace {

constexpr float kMessageRise = 100;
constexpr float kMessageStepSeconds = 1;
constexpr float kMessageFadeFrom = 0.7f;

struct LaunchScreen {
  Ref<LaunchFormController> Controller;
};

Ref<LaunchFormController>& Current() { return AppStatic<LaunchScreen>().Controller; }

std::string ByteCountText(int64_t bytes) { return Utility::Text::FormatBytesLength(ToInt(static_cast<double>(bytes))); }

}  // namespace

void LaunchFormController::Open() {
  if (!Current()) {
    const auto view = AssetLibrary::Instance().Find<Prefab>(AssetUtility::GetLaunchForm());
    Current() = MakeRef<LaunchFormController>(view->Instantiate(SceneTree::Instance().FindWithTag(kFormRootTag)));
  }
  Current()->Show(true);
}

void LaunchFormController::Close() {
  // Emptying the shared slot first makes a second `Close` return at the null test, while the local
  // reference keeps this controller alive until the cleanup is done.
  const Ref<LaunchFormController> screen = std::exchange(Current(), nullptr);
  if (!screen) return;
  screen->m_SimulationProgress.StopProgress();
  if (screen->m_LaunchFormGo) screen->m_LaunchFormGo->Destroy();
  // The unload is only requested here; the pools are released in the component's next `Update`.
  if (const auto resource = GameComponentManager::GetComponent<ResourceComponent>()) {
    resource->ForceUnloadUnusedAssets(true);
  }
}

LaunchFormController& LaunchFormController::Instance() {
  // A call after `Close` therefore builds and shows a new screen, so late progress or messages
  // would bring the form back.
  if (!Current()) Open();
  return *Current();
}

// Members are initialised in the order of their declaration. The progress and spinner helpers take
// elements out of `m_View`, so `m_View` must stay declared before them.
LaunchFormController::LaunchFormController(Handle<SceneObject> view)
    : m_LaunchFormGo(view),
      m_View([&view] {
        LaunchFormView bound;
        bound.Bind(*view->GetComponent<ReferenceCollector>());
        return bound;
      }()),
      m_SimulationProgress(m_View.Progress.Get<ProgressBar>(), m_View.UpgradeInfo),
      m_LaunchNetCircle(m_View.Loading.Object(), m_View.Loading.Keys.LoadingCicle.Object()) {
  m_View.Comfirm->OnClick.Add({this, &LaunchFormController::OnComfirmButtonClick});
  m_View.Cancel->OnClick.Add({this, &LaunchFormController::OnCancelButtonClick});
  m_View.UpdateErrorButton->OnClick.Add({this, &LaunchFormController::OnErrorButtonClick});
  m_View.AnnouncementCloseButton->OnClick.Add({this, &LaunchFormController::OnAnnouncementCloseButtonClick});

  // Brings the form to a known start, whatever state the prefab was saved in: no floating message,
  // no bar, no dialog.
  m_View.TextAniRoot.Get<CanvasGroup>()->SetAlpha(0);
  ShowProgress(false);
  HideErrorDialog();
}

void LaunchFormController::Show(bool isShow) { m_LaunchFormGo->SetActive(isShow); }

void LaunchFormController::ShowCheckInfo(const ShownText& message) { SetText(m_View.UpgradeInfo, message); }

void LaunchFormController::ShowNetCircle(bool isShow) {
  if (isShow) {
    m_LaunchNetCircle.ShowCircle();
  } else {
    m_LaunchNetCircle.HideCircle();
  }
}

void LaunchFormController::ShowAniMsg(const ShownText& message) {
  // A message still in motion is stopped first, or its tweens would go on moving and fading the
  // same element. The new one starts opaque at height 0, rises by 100 in one second, then drops to
  // an alpha of 0.7 and fades out in another second.
  m_TextAniSequence.Kill();
  SetText(m_View.TextMessage, message);
  const auto group = m_View.TextAniRoot.Get<CanvasGroup>();
  const auto root = m_View.TextAniRoot.Get<RectTransform>();
  group->SetAlpha(1);
  root->SetAnchoredPosition({root->AnchoredPosition().x, 0});
  m_TextAniSequence = Tweens::Sequence(*root)
                          .Append(Tweens::LocalMoveY(root->Object(), kMessageRise, kMessageStepSeconds))
                          .Append(Tweens::Value(*group, kMessageFadeFrom, 0, kMessageStepSeconds,
                                                [group](float alpha) { group->SetAlpha(alpha); }));
}

void LaunchFormController::ShowAnnouncement(const ShownText& title, const ShownText& content) {
  SetActive(m_View.Announcement.Object(), true);
  SetText(m_View.AnnouncementTitle, title);
  SetText(m_View.AnnouncementContent, content);
}

void LaunchFormController::ShowDownloadDialog(int64_t zipLength) {
  ShowDialog(Localize("CheckVersion.Tips2", ByteCountText(zipLength)), /*isError=*/false);
}

void LaunchFormController::ShowErrorDialog(const ShownText& text, Action clickCallback) {
  // Replaces the callback of an earlier error, so the button runs the latest one.
  m_ClickErrorComfirmAction = std::move(clickCallback);
  ShowDialog(text, /*isError=*/true);
}

void LaunchFormController::HideErrorDialog() { SetActive(m_View.ComfirmDialog.Object(), false); }

void LaunchFormController::ShowDialog(const ShownText& message, bool isError) {
  SetActive(m_View.ComfirmDialog.Object(), true);
  // A question shows two buttons and an error shows one. All three are set on every call, because
  // the previous use may have left the others visible.
  SetActive(m_View.Comfirm.Object(), !isError);
  SetActive(m_View.Cancel.Object(), !isError);
  SetActive(m_View.UpdateErrorButton.Object(), isError);
  SetText(m_View.Message, message);
}

void LaunchFormController::OnComfirmButtonClick() {
  // Hidden before the event is fired, so that a dialog opened by a listener is not closed again.
  HideErrorDialog();
  EUserComfirmDownloadEventArgs::Fire();
}

void LaunchFormController::OnCancelButtonClick() { Application::Instance().Quit(); }

void LaunchFormController::OnErrorButtonClick() { m_ClickErrorComfirmAction(); }

// The panel stays until the launch moves on.
void LaunchFormController::OnAnnouncementCloseButtonClick() { EUserCloseAnnouncementEventArgs::Fire(); }

void LaunchFormController::ShowProgress(bool isShow) {
  SetActive(m_View.ProgressB.Object(), isShow);
  // A total of 0 makes `SetProgress` empty the bar.
  if (isShow) SetProgress(0, 0);
}

// Updates the text and the bar but does not make the bar visible; `ShowProgress(true)` has to do
// that beforehand.
void LaunchFormController::RefreshDownloadProgress(int64_t downloadSize, int64_t zipLength) {
  ShowCheckInfo(Localize("CheckVersion.Tips6", ByteCountText(downloadSize), ByteCountText(zipLength)));
  SetProgress(downloadSize, zipLength);
}

void LaunchFormController::RefreshUnZipProgress(int64_t doneSize, int64_t allSize) {
  ShowCheckInfo(Localize("CheckVersion.Tips8"));
  SetProgress(doneSize, allSize);
}

void LaunchFormController::ShowSimulationProgress() {
  // Activated directly, since `StartProgress` empties the bar itself.
  SetActive(m_View.ProgressB.Object(), true);
  m_SimulationProgress.StartProgress();
}

void LaunchFormController::SetActive(const Handle<SceneObject>& element, bool active) { element->SetActive(active); }

void LaunchFormController::SetText(const Handle<Text>& element, const ShownText& text) { element->SetText(text); }

void LaunchFormController::SetProgress(int64_t done, int64_t total) {
  // 512 of 2048 bytes give 0.25. The test on the total avoids a division by zero while the size is
  // not known.
  m_View.Progress.Get<ProgressBar>()->SetProgress(total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0);
}

}  // namespace velmora
