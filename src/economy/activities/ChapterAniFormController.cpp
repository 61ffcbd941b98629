#include "economy/activities/ChapterAniFormController.h"

#include "base/Format.h"
#include "core/framework/GameCore.h"
#include "core/framework/TimerComponent.h"
#include "core/services/localization/Localize.h"
#include "data/TableMgr.h"
#include "data/rows/DRChaptertask.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Text.h"
#include "game/HotfixMain.h"
#include "models/ModelManager.h"
#include "models/tasks/TaskModel.h"
#include "ui/UIComponent.h"

namespace velmora {

void ChapterAniFormController::OnInit(const UserData& userData, UIForm& form) {
  UGuiFormController::OnInit(userData, form);
  m_View.Bind(RC());
}

void ChapterAniFormController::OnOpen(const UserData& userData) {
  UGuiFormController::OnOpen(userData);
  const auto param = OpenedWith<Param>(userData);
  m_Param = param ? std::optional(*param) : std::nullopt;
  m_HasCalledBack = false;
  Refresh();
  // Bound to the opening: a form closed early must not close itself again later, nor start the chapter's steps.
  GameCore::Timer().AddTask(WhileOpen(), kShowSeconds, false, {this, &ChapterAniFormController::Finish});
  if (const auto animator = m_View.ChapterAni.Get<Animator>()) animator->Play("kaiqi");
}

void ChapterAniFormController::OnClose(const UserData& userData) {
  // Whoever waits for the opening to end learns of it also when it was cut short.
  RunCallBack();
  m_Param.reset();
  UGuiFormController::OnClose(userData);
}

void ChapterAniFormController::Refresh() {
  const int chapter = m_Param ? m_Param->ChapterId : ModelManager::Get<TaskModel>().GetCurrentChapterId() + 1;
  const auto row = TableMgr::FindDataRow<DRChaptertask>(chapter);
  if (!row) return;
  m_View.ChapterTirtleText->SetText(
      Format("{0} {1}"_markup, Localize("ChapterTaskTip1", chapter), row->TaskTitle.GetString()));
}

void ChapterAniFormController::Finish() {
  RunCallBack();
  const int chapter = m_Param ? m_Param->ChapterId : ModelManager::Get<TaskModel>().GetCurrentChapterId();
  HotfixMain::UI().TryDoTriggerGuide(chapter);
  // The chapter's steps start by closing every form but the main screen, and this one with them.
  if (IsOpen()) CloseDontTrigerGuide();
}

void ChapterAniFormController::RunCallBack() {
  if (std::exchange(m_HasCalledBack, true)) return;
  if (m_Param && m_Param->Callback) m_Param->Callback();
}

}  // namespace velmora
