/*
 * Drives the bar from a routine that adds a fixed step per frame, so its speed follows the frame
 * rate.
 */
#include "core/launch/screen/SimulationProgress.h"

#include "core/services/localization/Localize.h"
#include "core/widgets/ProgressBar.h"
#include "engine/ui/Text.h"

namespace velmora {
namespace {

// For each frame.
constexpr float kFastStep = 0.05f;
constexpr float kSlowStep = 0.0015f;
constexpr float kSlowFrom = 0.8f;

}  // namespace

void SimulationProgress::StartProgress() {
  // Ends an earlier run, or two routines would move the same bar.
  StopProgress();
  m_ProgressText->SetText(Localize("CheckVersion.Tips14"));
  m_ProgressBar->SetProgress(0);
  m_Routine = StartRoutine(*this, Run());
}

Routine SimulationProgress::Run() {
  for (float value = 0; value <= 1;) {
    co_await NextFrame();
    // The bar may have been destroyed during the wait.
    if (!m_ProgressBar) co_return;
    // About 17 fast frames pass 0.8; the rest takes 100 or more slow ones.
    value += value > kSlowFrom ? kSlowStep : kFastStep;
    m_ProgressBar->SetProgress(value);
  }
}

}  // namespace velmora
