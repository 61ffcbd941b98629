/*
 * Keeps the chapter button's progress text and badge in line with TaskModel. It recounts
 * everything on each task or chapter event, so no running totals can drift.
 */
#include "city/hud/SLGChapterTaskManager.h"

#include "base/Format.h"
#include "engine/ui/Text.h"
#include "messages/Player.h"
#include "models/ModelManager.h"
#include "models/tasks/TaskModel.h"
#include "panels/reddots/RedDotController.h"
#include "views/city/SLGMain.h"

namespace velmora {

SLGChapterTaskManager::SLGChapterTaskManager(const SLGMainView& hud) {
  using Self = SLGChapterTaskManager;
  const auto& button = hud.GuideTips.Keys.ChapterBtn;
  m_GO = button.Object();
  m_ProgressText = button.Keys.ProgressText;
  RedDotController::Instance().BindUI(m_WhileListening, Msg::ERedDotId::ChapterNode,
                                      button.Keys.ChapterRedDot.Object());
  m_WhileListening.Subscribe<TaskModel::EARefleshTask>(this, &Self::TaskStateChange);
  m_WhileListening.Subscribe<TaskModel::EATaskComplete>(this, &Self::TaskStateChange);
  m_WhileListening.Subscribe<TaskModel::EAChapterComplete>(this, &Self::TaskStateChange);
  // The events tell of changes alone, so the first count is made here.
  TaskStateChange();
}

void SLGChapterTaskManager::TaskStateChange() {
  auto& model = ModelManager::Get<TaskModel>();
  const int chapter = model.GetCurrentChapterId();
  // Past the last chapter there is nothing to count, and the button is hidden.
  if (chapter > model.MaxChapterId) return m_GO->SetActive(false);

  const auto tasks = model.GetChapterTasks(chapter);
  int done = 0;
  int rewards = model.GetChapterState(chapter) >= ETaskState::TsCompleted ? 1 : 0;
  for (const auto& task : tasks) {
    // Done includes tasks beyond TsCompleted, while a reward waits at exactly that state. With one
    // task below it, one at it and one beyond it, the text reads 2/3 and the badge counts 1, plus
    // 1 if the chapter itself is completed.
    if (task->State >= ETaskState::TsCompleted) ++done;
    if (task->State == ETaskState::TsCompleted) ++rewards;
  }
  m_ProgressText->SetText(Format("{0}/{1}", done, tasks.size()));
  RedDotController::Instance().SetRedDotNumLocal(Msg::ERedDotId::ChapterNode, rewards);
}

}  // namespace velmora
