#pragma once

#include <deque>

#include "tutorial/GuideSteps.h"

namespace velmora {

// The few steps that introduce a chapter, from the table Triggergroup. They run beside the tutorial's groups, and the
// server does not hear of them.
class TriggeredGuide {
 public:
  // Replaces the steps that are pending. False when the chapter has none.
  bool Start(int chapterId);
  bool IsRunning() const { return !m_TriggerGuideSteps.empty(); }
  // A step that waits for this form is shown now.
  void OnTriCheckGuide(const std::string& formAssetName);
  void OnTriGuideStepFinish();

 private:
  void TriggerGuideStep();

  // The current one first.
  std::deque<Ptr<const DRGuidestep>> m_TriggerGuideSteps;
  // The overlay is open for the first of them.
  bool isGuideStep = false;
};

}  // namespace velmora
