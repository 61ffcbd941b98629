#pragma once

#include <string_view>
#include <vector>

#include "base/Trackable.h"
#include "data/rows/Forward.h"

namespace velmora {

class IGuideBase;
class SceneObject;
class UIFormController;

// A guided form, which may be released while a step still points at it.
class GuidedForm {
 public:
  GuidedForm() = default;
  explicit GuidedForm(UIFormController* controller);

  // Null once it is gone, and for a form that takes no part in the tutorial.
  IGuideBase* Get() const;
  std::string AssetName() const;
  // The form's own root, null once it is gone.
  Handle<SceneObject> Object() const;

 private:
  Handle<UIFormController> m_Controller;
};

// The user data of the form GuideStep.
struct GuideStepParameter {
  Ptr<const DRGuidestep> m_GuideStep;
  GuidedForm m_GuideForm;
};

// A step that shows while a dialog is open goes under it: the dialog, such as the question the back key asks, waits
// for an answer, and the step's sheet would take every tap meant for it.
void KeepDialogAboveStep();

// From "101;102". An entry that is no number becomes 0, which names no step.
std::vector<int> ParseStepIds(std::string_view steps);

}  // namespace velmora
