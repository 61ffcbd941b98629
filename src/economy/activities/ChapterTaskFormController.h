#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "models/tasks/TaskModel.h"
#include "ui/UIFormController.h"
#include "ui/widgets/ShortList.h"
#include "views/economy/ChapterTask.h"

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
    ChapterTaskView::GetAwardedView m_View;  // the elements of the panel, bound once
    Action m_GetAwardedAction;
    Scope m_WhileShown;
  };

  // The row of one of the chapter's tasks.
  class ChapterTaskItem : public ListRow {
   public:
    explicit ChapterTaskItem(ListCell& cell);

    // A task shown anew: its row goes to the end of the list, or to the front once it may be claimed.
    void Show(const Ref<TaskModel::Task>& task);
    void Update(const Ref<TaskModel::Task>& task);

   private:
    void OnCreatReward();
    void ChangeProgressState();
    void ChangeBtnState();
    void ShowItemReward();
    void OnClickTaskBtn();
    void CreatAwarded();

    Ref<TaskModel::Task> m_Task;
    std::optional<ETaskState> m_EProgress;
    // The task's currencies, each an icon and its amount.
    ShortList<> m_Currencies;
    std::vector<std::pair<std::string, int>> m_CurrencyShown;
    // Ends with each refill of the item rewards, and with the row.
    Scope m_WhileRewardsShown;
    ChapterTaskView::TaskItemView m_View;  // the elements of its copy of the pattern, bound once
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
  void FillTask(ChapterTaskItem& row, int index);
  void ClearTaskList();
  void CreatChapterAwarded();
  void ClearChapterAwarded();
  void ChangeReceiveChapterAwarded();
  void TaskStateChange();
  void OnClickReceiveChapterAwarded();
  void OnChapterAwarded();

  std::vector<Ref<TaskModel::Task>> m_Tasks;
  // The shown rows by task id, as the list last filled them.
  std::map<int, ChapterTaskItem*> m_TaskDic;
  ShortList<ChapterTaskItem> m_TaskRows;
  int m_CurrentChapter = 0;
  ETaskState m_ChapterAwardedState = ETaskState::TsOnGoing;
  std::unique_ptr<ChapterGetAwarded> m_ChapterGetAwarded;
  Ref<GuideNodeMgr> m_GuideNodeMgr;
  // Ends when the chapter's reward area is emptied.
  Scope m_WhileAwardShown;
  ChapterTaskView m_View;  // the elements of its template, bound once
};

}  // namespace velmora
