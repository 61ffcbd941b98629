/*
 * Walks the player through one chapter's guide steps, held as a queue whose front is the current
 * step. Start fills the queue and tries the first step. A step whose form is not open stays at the
 * front until OnTriCheckGuide reports that form; finishing a step removes it and tries the next at
 * once. isGuideStep is true only while the front step is on show.
 */
#include "tutorial/TriggeredGuide.h"

#include "base/Log.h"
#include "core/framework/AssetUtility.h"
#include "core/world/scene/SceneManager.h"
#include "data/TableMgr.h"
#include "data/rows/DRGuidestep.h"
#include "data/rows/DRTriggergroup.h"
#include "panels/helpers/UIHelper.h"
#include "ui/UIComponent.h"
#include "ui/UIExtension.h"
#include "ui/ids/Tutorial.h"

namespace velmora {
namespace {

GuidedForm FormOf(const DRGuidestep& step) {
  const auto form = HotfixMain::UI().GetUIForm(AssetUtility::GetUIFormAsset(step.TriggerView));
  return GuidedForm(form ? &form->Controller() : nullptr);
}

// Only the first group with this chapter's id counts. An unknown step id is logged and left out,
// so ids 1, 2, 3 with 2 unknown give the steps 1 and 3.
std::deque<Ptr<const DRGuidestep>> StepsOf(int chapterId) {
  std::deque<Ptr<const DRGuidestep>> steps;
  for (const DRTriggergroup& group : TableMgr::Rows<DRTriggergroup>()) {
    if (group.ChapterId != chapterId) continue;
    for (const int id : ParseStepIds(group.Steps)) {
      const auto step = TableMgr::FindDataRow<DRGuidestep>(id);
      step ? steps.push_back(step) : Log::Error("Chapter {0} names the unknown guide step {1}.", chapterId, id);
    }
    break;
  }
  return steps;
}

}  // namespace

bool TriggeredGuide::Start(int chapterId) {
  auto steps = StepsOf(chapterId);
  if (steps.empty()) return false;
  // Closing brings the main screen back, whose check must not show a step of the old list.
  m_TriggerGuideSteps.clear();
  UIHelper::CloseAllUiFormWithOutMain();
  m_TriggerGuideSteps = std::move(steps);
  isGuideStep = false;
  TriggerGuideStep();
  return true;
}

void TriggeredGuide::OnTriCheckGuide(const std::string& formAssetName) {
  if (!IsRunning() || isGuideStep) return;
  if (formAssetName == AssetUtility::GetUIFormAsset(m_TriggerGuideSteps.front()->TriggerView)) TriggerGuideStep();
}

void TriggeredGuide::OnTriGuideStepFinish() {
  const auto step = m_TriggerGuideSteps.front();
  // The form is looked up afresh, since it may have closed while the overlay was up; the step then
  // ends without a touch.
  if (IGuideBase* form = FormOf(*step).Get(); form && !step->TouchEvent.empty()) form->OnGuideTouch(step->TouchEvent);
  // The touch may have started another chapter's steps.
  if (!IsRunning() || m_TriggerGuideSteps.front() != step) return;
  m_TriggerGuideSteps.pop_front();
  isGuideStep = false;
  if (IsRunning()) TriggerGuideStep();
}

void TriggeredGuide::TriggerGuideStep() {
  const auto step = m_TriggerGuideSteps.front();
  // Changes the scene before the form is looked up, and does so again when a waiting step is
  // retried.
  if (step->SpecialCmd == "specialCmd_Scene_city") SceneManager::EnterCity();
  if (step->SpecialCmd == "specialCmd_Scene_sea") SceneManager::LeaveCity();
  const GuidedForm form = FormOf(*step);
  // isGuideStep stays false here, which is what lets OnTriCheckGuide try this step again.
  if (!form.Get()) return;
  isGuideStep = true;
  UIExtension::OpenUIForm(UIFormId::GuideStep, GuideStepParameter{step, form});
  KeepDialogAboveStep();
}

}  // namespace velmora
