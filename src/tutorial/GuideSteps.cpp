/*
 * Reaches a guided form through a handle that may already be null, reads a list of step ids, and
 * brings an open Confirm dialog back to the front.
 */
#include "tutorial/GuideSteps.h"

#include "base/Parse.h"
#include "ui/UIExtension.h"
#include "ui/UIFormController.h"
#include "ui/ids/ui/DialogsShared.h"

namespace velmora {

GuidedForm::GuidedForm(UIFormController* controller) : m_Controller(controller) {}

// The cast hands a null pointer through, so one null covers both cases.
IGuideBase* GuidedForm::Get() const { return dynamic_cast<IGuideBase*>(m_Controller.Get()); }

std::string GuidedForm::AssetName() const { return m_Controller ? m_Controller->Form().UIFormAssetName() : ""; }

Handle<SceneObject> GuidedForm::Object() const { return m_Controller ? m_Controller->Object() : nullptr; }

std::vector<int> ParseStepIds(std::string_view steps) {
  std::vector<int> ids;
  for (const std::string_view entry : SplitViews(steps, ';')) {
    // "101;;102" gives 101 and 102, for empty entries are dropped.
    if (!entry.empty()) ids.push_back(TryParse<int>(entry).value_or(0));
  }
  return ids;
}

void KeepDialogAboveStep() {
  if (UIExtension::GetUIFormByTableId(UIFormId::Confirm)) UIExtension::RefocusUIForm(UIFormId::Confirm, {});
}

}  // namespace velmora
