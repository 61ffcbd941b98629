#pragma once

#include "base/Scope.h"
#include "engine/scene/Math.h"
#include "engine/scene/SceneObject.h"
#include "models/tasks/TaskModel.h"

namespace velmora {

class Animator;
class CommonButton;
class Image;
class Text;

// The strip on the main screen that names the next main task, and goes there or claims its reward. It stays hidden
// outside the city and during the tutorial. Its template is "GuideTipsBar".
class GuideMgr : public Trackable {
 public:
  struct EAShowTips : HotfixGameEventArgs<EAShowTips> {};
  struct EAHideTips : HotfixGameEventArgs<EAHideTips> {};

  explicit GuideMgr(Handle<SceneObject> go);

  // From the first call on, the bar follows the tasks and the scene by itself.
  void Show();
  void Hide();
  void SetActive(bool show);
  bool IsActive() const { return m_GO->ActiveSelf(); }

  void OnSLGMainShow();
  void OnSlgMainHide();
  void Destroy();

  // Lets the rewards of a task fly from a point of the screen.
  static void ShowRewardEffect(const DRMaintask& task, Vector2 source);

 private:
  void Subscribe();
  void ShowText();
  void ShowIfAllowed() { SetActive(true); }
  void EnterWorld() { SetActive(false); }
  void PlayGoToAni();
  void OnClickGotoBtn();

  const Handle<SceneObject> m_GO;
  Handle<Text> m_DesTxt;
  Handle<Text> m_Goto_Txt;
  Handle<Text> m_Goto_Txt_1;
  Handle<CommonButton> m_GotoBtn;
  Handle<CommonButton> m_TiipsClickBtn;
  Handle<CommonButton> m_ChapterBtn;
  Handle<Image> m_GogobgImg;
  Handle<Animator> m_GotoBtnAnim;
  Ref<TaskModel::Task> m_NeedGuideTask;
  bool m_IsSubscribed = false;
  Scope m_ButtonPicture;
  Scope m_GoToAniTimer;
  Scope m_WhileAlive;
};

}  // namespace velmora
