#pragma once

#include <map>
#include <vector>

#include "models/tasks/TaskModel.h"
#include "ui/UIFormController.h"

namespace velmora {

class GuideNodeMgr;
class SlgBagPropNew;
class Text;

// The current chapter: its tasks with their rewards, each to be done or claimed, and the chapter's own reward once all
// of them have been awarded.
class ChapterTaskFormController : public UGuiFormController, public IGuideBase {
 public:
  // The panel that shows the chapter's reward before it is claimed.
  class ChapterGetAwarded : public Trackable {
   public:
    ChapterGetAwarded(Handle<SceneObject> panel, Action onConfirm);

    void Show(int chapterId);
    void Hide();

   private:
    void OnCofirmBtnClick();

    Handle<SceneObject> GO;
    Handle<ReferenceCollector> RC;
    Handle<SceneObject> m_AwardedsContent;
    Action m_GetAwardedAction;
    Scope m_WhileShown;
  };

  // The row of one of the chapter's tasks.
  class ChapterTaskItem : public Trackable {
   public:
    ChapterTaskItem(Handle<SceneObject> row, const Ref<TaskModel::Task>& task);

    void Update(const Ref<TaskModel::Task>& task);
    void Destroy();

   private:
    void OnCreatReward();
    void AddRewardItem(const std::string& icon, int num);
    void ChangeProgressState();
    void ChangeBtnState();
    void ShowItemReward();
    void OnClickTaskBtn();
    void CreatAwarded();

    Handle<SceneObject> m_Obj;
    Handle<ReferenceCollector> RC;
    Ref<TaskModel::Task> m_Task;
    std::optional<ETaskState> m_EProgress;
    // Ends with each refill of the item rewards, and with the row.
    Scope m_WhileRewardsShown;
  };

  void OnInit(const UserData& userData, UIForm& form) override;
  void OnOpen(const UserData& userData) override;
  void OnClose(const UserData& userData) override;

  Handle<GuideNodeMgr> GetGuideNodeMgr() override;

 private:
  using Self = ChapterTaskFormController;

  void ShowChapter();
  void ShowTitle();
  void CreatTaskList();
  void ClearTaskList();
  void CreatChapterAwarded();
  void ClearChapterAwarded();
  void ChangeReceiveChapterAwarded();
  void TaskStateChange();
  void OnClickReceiveChapterAwarded();
  void OnChapterAwarded();

  std::map<int, std::unique_ptr<ChapterTaskItem>> m_TaskDic;
  int m_CurrentChapter = 0;
  ETaskState m_ChapterAwardedState = ETaskState::TsOnGoing;
  std::unique_ptr<ChapterGetAwarded> m_ChapterGetAwarded;
  Ref<GuideNodeMgr> m_GuideNodeMgr;
  Handle<SceneObject> m_TaskContent;
  Handle<SceneObject> m_TaskItem;
  Handle<SceneObject> m_AwardedContent;
  // Ends when the chapter's reward area is emptied.
  Scope m_WhileAwardShown;
};

}  // namespace velmora
